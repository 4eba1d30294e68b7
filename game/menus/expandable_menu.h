#pragma once
// The in-game menu that folds out of the sidebar: Save, Load, Settings,
// Restart and Title. It folds up whenever the story moves on, a menu page
// closes or the game goes to the title, and it is out of sight with the
// sidebar and while a screenshot is being taken.
#include "engine/ui/ui_events.h"
#include "menus/menu.h"

namespace Larkspur::Moonhollow {

class ExpandableMenu : public Menu, public engine::CancelHandler {
public:
    ExpandableMenu();
    // The object holding the menu's buttons, shown only while unfolded.
    engine::Handle<engine::GameObject> Buttons;
    // The unfold button (shown while folded) and the fold button (shown while unfolded).
    engine::Handle<engine::Button> ExpandButton;
    engine::Handle<engine::Button> CollapseButton;

    bool isExpanded() const { return isExpanded_; }

    void ToggleExpandCollapse();
    void Expand();
    void Collapse();
    void ExpandOrCollapse(bool isExpand);
    // Folds first, so the menu is not in the saved game's screenshot.
    void Save() override;
    // Escape on any of its elements folds it.
    void OnCancel(engine::BaseEventData& e) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    bool isExpanded_ = false;
};

}  // namespace Larkspur::Moonhollow
