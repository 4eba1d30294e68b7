/*
 * The sidebar buttons for the log, auto-forward and stepping back. SidebarFoldButton gathers
 * sidebar, menu and map events into three fields and works out from them whether to show. The
 * buttons built on it add only their click and, where needed, a label or a greyed state, and leave
 * the work to the reader's singletons.
 */
#include "reader/reader_buttons.h"

#include "engine/fields.h"
#include "engine/ui/selectable.h"
#include "engine/ui/graphic.h"
#include "events/audio_events.h"
#include "events/menu_events.h"
#include "events/ui_events.h"
#include "map/map_events.h"
#include "reader/auto_forward.h"
#include "reader/history_log.h"
#include "reader/rollback.h"

#include <algorithm>

namespace Larkspur::Moonhollow {

namespace {
const auto HISTORY = engine::RegisterComponent<HistoryButton>("HistoryButton");
const auto AUTO = engine::RegisterComponent<AutoForwardButton>("AutoForwardButton");
const auto BACK = engine::RegisterComponent<RollbackButton>("RollbackButton");
}  // namespace

void HistoryButton::OnCreate() {
    View::OnCreate();
    SubscribeSibling(&engine::Button::OnClick, this, &HistoryButton::OnClick);
}

void HistoryButton::OnClick() {
    if (auto* log = HistoryLog::Instance()) log->Open();
}

SidebarFoldButton::SidebarFoldButton() {
    Subscribe(Events::UIEvents::OnShowSidebar, this, &SidebarFoldButton::SidebarShown);
    Subscribe(Events::UIEvents::OnHideSidebar, this, &SidebarFoldButton::SidebarHidden);
    Subscribe(Events::MenuEvents::OnExpand, this, &SidebarFoldButton::MenuUnfolded);
    Subscribe(Events::MenuEvents::OnCollapse, this, &SidebarFoldButton::MenuFolded);
    Subscribe(MapEvents::OnMapShown, this, &SidebarFoldButton::MapShown);
}

void SidebarFoldButton::SidebarShown() {
    sidebarShown_ = true;
    Refresh();
}

void SidebarFoldButton::SidebarHidden() {
    sidebarShown_ = false;
    Refresh();
}

void SidebarFoldButton::MenuUnfolded() {
    menuUnfolded_ = true;
    Refresh();
}

void SidebarFoldButton::MenuFolded() {
    menuUnfolded_ = false;
    Refresh();
}

// On a switch from one map to another the count may go 1, 2, 1, so the button stays hidden
// throughout. The floor of 0 matters because Refresh() tests for exactly 0: at -1 the button would
// stay hidden with no map up.
void SidebarFoldButton::MapShown(bool shown) {
    mapsUp_ = std::max(0, mapsUp_ + (shown ? 1 : -1));
    Refresh();
}

void SidebarFoldButton::Refresh() {
    if (sidebarShown_ && !menuUnfolded_ && mapsUp_ == 0)
        Show();
    else
        Hide();
}

void AutoForwardButton::OnCreate() {
    View::OnCreate();
    SubscribeSibling(&engine::Button::OnClick, this, &AutoForwardButton::OnClick);
    // The label follows this event, not the click, so a change made elsewhere shows too.
    if (auto* autoForward = AutoForward::Instance())
        Subscribe(engine::Handle<AutoForward>(autoForward), &AutoForward::OnChanged, this, &AutoForwardButton::Changed);
}

// The event tells only of changes, so the label is set from the current state here.
void AutoForwardButton::OnEnable() {
    auto* autoForward = AutoForward::Instance();
    Changed(autoForward && autoForward->IsOn());
}

void AutoForwardButton::OnClick() {
    Events::AudioEvents::Click();
    if (auto* autoForward = AutoForward::Instance()) autoForward->Toggle();
}

void AutoForwardButton::Changed(bool on) {
    if (auto* text = Object().GetComponentInChildren<engine::Text>(true)) text->SetText(on ? "Auto: on" : "Auto");
}

void RollbackButton::OnCreate() {
    View::OnCreate();
    SubscribeSibling(&engine::Button::OnClick, this, &RollbackButton::OnClick);
}

void RollbackButton::OnUpdate() {
    auto* rollback = Rollback::Instance();
    // Asked on every update, as the answer shifts with new lines, choices and steps back.
    if (auto* button = Object().GetComponent<engine::Button>())
        button->Interactable = rollback && rollback->HasLineBefore();
}

void RollbackButton::OnClick() {
    Events::AudioEvents::Click();
    // StepBack() has stricter conditions than the lit button, such as the story not being paused,
    // and may still refuse.
    if (auto* rollback = Rollback::Instance()) rollback->StepBack();
}

}  // namespace Larkspur::Moonhollow
