/*
 * Folds and unfolds the in-game menu. ExpandOrCollapse switches the visible objects together with
 * isExpanded_, while Expand and Collapse add the announcement and the selection. The constructor
 * ties folding to the title, refresh, continue and restart events, and hiding and showing to the
 * sidebar and screenshot events. OnStart folds once, so that the objects agree with the flag from
 * the beginning.
 */
#include "menus/expandable_menu.h"

#include "menus/menu_fields.h"
#include "engine/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "events/menu_events.h"
#include "events/story_events.h"
#include "events/ui_events.h"
#include "saves/save_load_events.h"

namespace Larkspur::Moonhollow {

using Events::MenuEvents;
using Events::StoryEvents;
using Events::UIEvents;

namespace {
const auto EXPANDABLE = MenuFields(engine::RegisterComponent<ExpandableMenu>("ExpandableMenu"))
                            .Field("Buttons", &ExpandableMenu::Buttons)
                            .Field("ExpandButton", &ExpandableMenu::ExpandButton)
                            .Field("CollapseButton", &ExpandableMenu::CollapseButton);
}  // namespace

void ExpandableMenu::OnCreate() {
    Menu::OnCreate();
    // Bind takes a member pointer of Menu, hence the cast. Testing the button first avoids the
    // warning Bind logs for one that is not wired.
    if (ExpandButton) Bind(ExpandButton, static_cast<void (Menu::*)()>(&ExpandableMenu::ToggleExpandCollapse));
    if (CollapseButton) Bind(CollapseButton, static_cast<void (Menu::*)()>(&ExpandableMenu::ToggleExpandCollapse));
}

void ExpandableMenu::OnStart() { Collapse(); }

// Not Menu's: this menu folds on a refresh rather than coming back from under a sub-screen.
ExpandableMenu::ExpandableMenu() : Menu(false) {
    Subscribe(MenuEvents::OnGotoTitle, this, &ExpandableMenu::Collapse);
    Subscribe(MenuEvents::OnRefresh, this, &ExpandableMenu::Collapse);
    Subscribe(StoryEvents::OnContinue, this, &ExpandableMenu::Collapse);
    // A restart shows the story's first line without a continue: fold for it too.
    Subscribe(StoryEvents::OnRestart, this, &ExpandableMenu::Collapse);
    Subscribe(UIEvents::OnHideSidebar, this, &ExpandableMenu::Hide);
    Subscribe(UIEvents::OnShowSidebar, this, &ExpandableMenu::Show);
    Subscribe(Events::SaveLoadEvents::OnBeforeScreenshot, this, &ExpandableMenu::Hide);
    Subscribe(Events::SaveLoadEvents::OnAfterScreenshot, this, &ExpandableMenu::Show);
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
    // The unfold button has just been switched off, so the selection moves to the button that
    // folds the menu again.
    if (menuEvents && CollapseButton) menuEvents->SetSelected(&CollapseButton->Object());
}

// Runs in full even when the menu is folded already, so the fold is announced and the selection
// cleared for each event that leads here.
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
    // While folded, the event is left unused, so this menu does not claim a cancel it has no
    // answer to.
    if (!isExpanded_) return;
    Click();
    Collapse();
    e.Used = true;
}

}  // namespace Larkspur::Moonhollow
