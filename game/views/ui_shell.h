#pragma once
// Small pieces of the in-game interface: the shell that shows and hides it,
// texts that follow the font setting, the sidebar and its click blocker, and
// the notice shown when a stat changes.
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/task.h"
#include "events/singleton.h"
#include "views/view.h"

#include <string>

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace Larkspur::Moonhollow {

// Shows and hides the in-game interface through the group on its own object.
class UI : public Utils::Singleton<UI> {
public:
    UI();
    void Show();
    void Hide();
    void ShowCanvas();
    void HideCanvas();

protected:
    void OnStart() override;
};

// Keeps every text under it at the stored font size.
class ViewText : public engine::Component {
protected:
    void OnUpdate() override;

private:
    StoredFontSizeKeeper fontSize_;
};

class SidebarView : public View {
public:
    SidebarView();

protected:
    void OnStart() override;
};

// Catches clicks beside the sidebar's menu while it is expanded.
class SidebarClickBlocker : public View {
public:
    SidebarClickBlocker();
};

// "Charm +1": shown at once, then fading to nothing over two seconds.
class SkillUpView : public View {
public:
    SkillUpView();
    static constexpr float FADETIME = 2.0f;

    engine::Handle<engine::Text> skillUpText;
    engine::Handle<engine::CanvasGroup> canvas;

    // The change is shown with its sign: "Charm +2", "Luck -1".
    void ShowSkillUp(const std::string& skillName, int skillValue);
    engine::Task FadeOut(float delay);

protected:
    void OnCreate() override;
};

}  // namespace Larkspur::Moonhollow
