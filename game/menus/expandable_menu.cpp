#include "menus/expandable_menu.h"

#include "engine/fields.h"
#include "engine/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "events/menu_events.h"
#include "events/story_events.h"
#include "events/ui_events.h"

namespace Larkspur::Moonhollow {

using Events::MenuEvents;
using Events::StoryEvents;
using Events::UIEvents;

namespace {
using ButtonField = engine::Handle<engine::Button> ExpandableMenu::*;
const auto EXPANDABLE =
    engine::RegisterComponent<ExpandableMenu>("ExpandableMenu")
        .Field("objectsToDisable", static_cast<std::vector<engine::Handle<engine::GameObject>> ExpandableMenu::*>(&ExpandableMenu::objectsToDisable))
        .Field("menuEvents", static_cast<engine::Handle<engine::EventSystem> ExpandableMenu::*>(&ExpandableMenu::menuEvents))
        .Field("SaveButton", static_cast<ButtonField>(&ExpandableMenu::SaveButton))
        .Field("LoadButton", static_cast<ButtonField>(&ExpandableMenu::LoadButton))
        .Field("SettingsButton", static_cast<ButtonField>(&ExpandableMenu::SettingsButton))
        .Field("RestartButton", static_cast<ButtonField>(&ExpandableMenu::RestartButton))
        .Field("ToTitleButton", static_cast<ButtonField>(&ExpandableMenu::ToTitleButton))
        .Field("Buttons", &ExpandableMenu::Buttons)
        .Field("ExpandButton", &ExpandableMenu::ExpandButton)
        .Field("CollapseButton", &ExpandableMenu::CollapseButton);
}  // namespace

void ExpandableMenu::OnCreate() {
    Menu::OnCreate();
    if (ExpandButton) Bind(ExpandButton, static_cast<void (Menu::*)()>(&ExpandableMenu::ToggleExpandCollapse));
    if (CollapseButton) Bind(CollapseButton, static_cast<void (Menu::*)()>(&ExpandableMenu::ToggleExpandCollapse));
}

void ExpandableMenu::OnStart() { Collapse(); }

// Not Menu's: this menu folds on a refresh rather than coming back from under a sub-screen.
void ExpandableMenu::OnEnable() {
    BindButtons();
    MenuEvents::OnGotoTitle.Add(this, &ExpandableMenu::Collapse);
    MenuEvents::OnRefresh.Add(this, &ExpandableMenu::Collapse);
    StoryEvents::OnContinue.Add(this, &ExpandableMenu::Collapse);
    // A restart shows the story's first line without a continue: fold for it too.
    StoryEvents::OnRestart.Add(this, &ExpandableMenu::Collapse);
    UIEvents::OnHideSidebar.Add(this, &ExpandableMenu::Hide);
    UIEvents::OnShowSidebar.Add(this, &ExpandableMenu::Show);
}

void ExpandableMenu::OnDisable() {
    UnbindButtons();
    MenuEvents::OnGotoTitle.Remove(this, &ExpandableMenu::Collapse);
    MenuEvents::OnRefresh.Remove(this, &ExpandableMenu::Collapse);
    StoryEvents::OnContinue.Remove(this, &ExpandableMenu::Collapse);
    StoryEvents::OnRestart.Remove(this, &ExpandableMenu::Collapse);
    UIEvents::OnHideSidebar.Remove(this, &ExpandableMenu::Hide);
    UIEvents::OnShowSidebar.Remove(this, &ExpandableMenu::Show);
}

void ExpandableMenu::ToggleExpandCollapse() {
    Click();
    if (isExpanded_)
        Collapse();
    else
        Expand();
}

void ExpandableMenu::ExpandOrCollapse(bool isExpand) {
    if (Buttons) Buttons->SetActive(isExpand);
    isExpanded_ = isExpand;
    if (ExpandButton) ExpandButton->Object().SetActive(!isExpand);
    if (CollapseButton) CollapseButton->Object().SetActive(isExpand);
}

void ExpandableMenu::Expand() {
    ExpandOrCollapse(true);
    MenuEvents::Expand();
    if (menuEvents && CollapseButton) menuEvents->SetSelected(&CollapseButton->Object());
}

void ExpandableMenu::Collapse() {
    ExpandOrCollapse(false);
    MenuEvents::Collapse();
    if (menuEvents) menuEvents->SetSelected(nullptr);
}

void ExpandableMenu::Save() {
    Collapse();
    Menu::Save();
}

void ExpandableMenu::OnCancel(engine::BaseEventData& e) {
    if (!isExpanded_) return;
    Click();
    Collapse();
    e.Used = true;
}

}  // namespace Larkspur::Moonhollow
