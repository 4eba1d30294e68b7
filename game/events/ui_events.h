#pragma once
// The in-game interface: showing and hiding it, the sidebar, the skip button.
#include "engine/event.h"

#include <string>

namespace Larkspur::Events {

class UIEvents {
public:
    UIEvents() = delete;

    using SkillUpHandler = void(const std::string& skillName, int skillValue);

    // Plain handler lists.
    static inline engine::Event<> OnHide;
    static inline engine::Event<> OnShow;

    static inline engine::OwnedEvent<UIEvents, const std::string&, int> OnSkillUp;
    static inline engine::OwnedEvent<UIEvents> OnShowSidebar;
    static inline engine::OwnedEvent<UIEvents> OnHideSidebar;
    static inline engine::OwnedEvent<UIEvents> OnShowSkipButton;
    static inline engine::OwnedEvent<UIEvents> OnHideSkipButton;
    // A short message for the player, shown for a few seconds over whatever is on screen.
    static inline engine::OwnedEvent<UIEvents, const std::string&> OnNotice;
    // A brief confirmation (a quick save made), shown for about 2 s.
    static inline engine::OwnedEvent<UIEvents, const std::string&> OnConfirm;

    static void Hide() { OnHide.Raise(); }
    static void Show() { OnShow.Raise(); }
    static void SkillUp(const std::string& skillName, int skillValue) { OnSkillUp.Raise(skillName, skillValue); }
    static void ShowSidebar() { OnShowSidebar.Raise(); }
    static void HideSidebar() { OnHideSidebar.Raise(); }
    static void ShowSkipButton() { OnShowSkipButton.Raise(); }
    static void HideSkipButton() { OnHideSkipButton.Raise(); }
    static void Notice(const std::string& message) { OnNotice.Raise(message); }
    static void Confirm(const std::string& message) { OnConfirm.Raise(message); }
};

}  // namespace Larkspur::Events
