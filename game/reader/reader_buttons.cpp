#include "reader/reader_buttons.h"

#include "engine/fields.h"
#include "engine/ui/selectable.h"
#include "engine/ui/graphic.h"
#include "events/audio_events.h"
#include "events/menu_events.h"
#include "events/ui_events.h"
#include "reader/auto_forward.h"
#include "reader/history_log.h"

namespace Larkspur::Moonhollow {

namespace {
const auto HISTORY = engine::RegisterComponent<HistoryButton>("HistoryButton");
const auto AUTO = engine::RegisterComponent<AutoForwardButton>("AutoForwardButton");
}  // namespace

HistoryButton::HistoryButton() {
    Subscribe(Events::UIEvents::OnShowSidebar, this, &HistoryButton::Show);
    Subscribe(Events::UIEvents::OnHideSidebar, this, &HistoryButton::Hide);
}

void HistoryButton::OnCreate() {
    View::OnCreate();
    SubscribeSibling(&engine::Button::OnClick, this, &HistoryButton::OnClick);
}

void HistoryButton::OnClick() {
    if (auto* log = HistoryLog::Instance()) log->Open();
}

AutoForwardButton::AutoForwardButton() {
    Subscribe(Events::UIEvents::OnShowSidebar, this, &AutoForwardButton::SidebarShown);
    Subscribe(Events::UIEvents::OnHideSidebar, this, &AutoForwardButton::SidebarHidden);
    Subscribe(Events::MenuEvents::OnExpand, this, &AutoForwardButton::MenuUnfolded);
    Subscribe(Events::MenuEvents::OnCollapse, this, &AutoForwardButton::MenuFolded);
}

void AutoForwardButton::OnCreate() {
    View::OnCreate();
    SubscribeSibling(&engine::Button::OnClick, this, &AutoForwardButton::OnClick);
    if (auto* autoForward = AutoForward::Instance())
        Subscribe(engine::Handle<AutoForward>(autoForward), &AutoForward::OnChanged, this, &AutoForwardButton::Changed);
}

void AutoForwardButton::OnEnable() {
    auto* autoForward = AutoForward::Instance();
    Changed(autoForward && autoForward->IsOn());
}

void AutoForwardButton::SidebarShown() {
    sidebarShown_ = true;
    Show();
}

void AutoForwardButton::SidebarHidden() {
    sidebarShown_ = false;
    Hide();
}

void AutoForwardButton::OnClick() {
    Events::AudioEvents::Click();
    if (auto* autoForward = AutoForward::Instance()) autoForward->Toggle();
}

void AutoForwardButton::Changed(bool on) {
    if (auto* text = Object().GetComponentInChildren<engine::Text>(true)) text->SetText(on ? "Auto: on" : "Auto");
}

}  // namespace Larkspur::Moonhollow
