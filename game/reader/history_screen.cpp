/*
 * Fills the log's column afresh each time the screen is enabled, then turns key presses into
 * scrolling on each update. The back button and the closing keys both end in Close(), which hands
 * the closing to HistoryLog and does nothing when there is none.
 */
#include "reader/history_screen.h"

#include "engine/fields.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "reader/history_log.h"

namespace Larkspur::Moonhollow {

namespace {
const auto REGISTERED = engine::RegisterComponent<HistoryScreen>("HistoryScreen")
                            .Field("logText", &HistoryScreen::logText)
                            .Field("emptyLabel", &HistoryScreen::emptyLabel)
                            .Field("scroll", &HistoryScreen::scroll)
                            .Field("back", &HistoryScreen::back);
}

HistoryScreen::HistoryScreen() { Subscribe(&back, &engine::Button::OnClick, this, &HistoryScreen::Close); }

void HistoryScreen::OnEnable() {
    auto* log = HistoryLog::Instance();
    // A missing log counts as an empty one: the label comes up, and the text is cleared of what an
    // earlier opening left in it.
    const bool empty = !log || log->Entries().empty();
    if (auto* text = logText.Get()) text->SetText(empty ? std::string() : log->Formatted());
    if (auto* label = emptyLabel.Get()) label->Object().SetActive(empty);
    UpdateFontSize();
    // The column takes its height in the next layout pass; scroll down after it.
    framesToBottom_ = 2;
    FadeIn();
}

void HistoryScreen::Close() {
    if (auto* log = HistoryLog::Instance()) log->Close();
}

void HistoryScreen::OnUpdate() {
    auto* area = scroll.Get();
    // With 2 set in OnEnable, the first update lowers the count to 1 and the second scrolls. It
    // then rests at 0, so the reader's own scrolling is not overridden.
    if (framesToBottom_ > 0 && --framesToBottom_ == 0 && area) area->SetVerticalNormalizedPosition(0.0f);

    const auto& input = GetInput();
    if (input.GetKeyUp(engine::Key::Escape) || input.GetKeyUp(engine::Key::Backspace)) {
        Close();
        return;
    }
    if (!area) return;
    // Content moving up shows later lines.
    if (input.GetKeyDown(engine::Key::Up)) area->ScrollBy({0, -LINE_STEP});
    if (input.GetKeyDown(engine::Key::Down)) area->ScrollBy({0, LINE_STEP});
    if (input.GetKeyDown(engine::Key::PageUp)) area->ScrollBy({0, -PAGE_STEP});
    if (input.GetKeyDown(engine::Key::PageDown)) area->ScrollBy({0, PAGE_STEP});
    // 1 is the top of the column, 0 the bottom.
    if (input.GetKeyDown(engine::Key::Home)) area->SetVerticalNormalizedPosition(1.0f);
    if (input.GetKeyDown(engine::Key::End)) area->SetVerticalNormalizedPosition(0.0f);
}

}  // namespace Larkspur::Moonhollow
