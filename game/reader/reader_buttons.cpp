#include "reader/reader_buttons.h"

#include "engine/fields.h"
#include "engine/ui/selectable.h"
#include "events/ui_events.h"
#include "reader/history_log.h"

namespace Larkspur::Moonhollow {

namespace {
const auto HISTORY = engine::RegisterComponent<HistoryButton>("HistoryButton");
}

HistoryButton::HistoryButton() {
    Subscribe(Events::UIEvents::OnShowSidebar, this, &HistoryButton::Show);
    Subscribe(Events::UIEvents::OnHideSidebar, this, &HistoryButton::Hide);
}

void HistoryButton::OnCreate() {
    View::OnCreate();
    Subscribe(engine::Handle<engine::Button>(GetComponent<engine::Button>()), &engine::Button::OnClick, this,
              &HistoryButton::OnClick);
}

void HistoryButton::OnClick() {
    if (auto* log = HistoryLog::Instance()) log->Open();
}

}  // namespace Larkspur::Moonhollow
