/*
 * Turns a click on the log's text into a step back to the entry under it. OnPointerClick converts
 * the click to canvas units, EntryAt finds the entry by measuring ever different lengths of the
 * log, and Rollback then makes the step.
 */
#include "reader/history_click.h"

#include "engine/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "reader/history_log.h"
#include "reader/rollback.h"

#include <string>
#include <vector>

namespace Larkspur::Moonhollow {

namespace {
const auto REGISTERED = engine::RegisterComponent<HistoryClick>("HistoryClick");
}

std::optional<std::size_t> HistoryClick::EntryAt(float y) {
    auto* log = HistoryLog::Instance();
    auto* text = GetComponent<engine::Text>();
    auto* rect = GetComponent<engine::RectTransform>();
    auto* canvas = rect ? rect->RootCanvas() : nullptr;
    if (!log || !text || !canvas || log->Entries().empty() || y < 0) return std::nullopt;
    const auto& entries = log->Entries();
    const float width = rect->ScreenRect().W / canvas->ScaleFactor();
    // The height of the first `count` entries, measured on the text itself and
    // put back before anything draws it.
    const std::string shown = text->GetText();
    // Lays out the whole prefix anew on each call, wrapped at the shown width, so the search below
    // keeps the number of calls small.
    auto heightOf = [&](std::size_t count) {
        text->SetText(HistoryLog::Format(std::vector<HistoryEntry>(entries.begin(), entries.begin() + count)));
        return text->PreferredSize(width).Y;
    };
    std::optional<std::size_t> hit;
    if (heightOf(entries.size()) > 0 && y <= heightOf(entries.size())) {
        // The first entry whose text reaches down to y.
        std::size_t low = 0, high = entries.size() - 1;
        // With prefix heights 20, 60, 80, 120 and y = 50: middle 1 gives 60, so high = 1; middle 0
        // gives 20, so low = 1, and entry 1 is hit. The blank line between two entries counts for
        // the later one, as a prefix ends without it.
        while (low < high) {
            const std::size_t middle = (low + high) / 2;
            if (heightOf(middle + 1) >= y)
                high = middle;
            else
                low = middle + 1;
        }
        hit = low;
    }
    text->SetText(shown);
    return hit;
}

void HistoryClick::OnPointerClick(engine::PointerEventData& e) {
    auto* rect = GetComponent<engine::RectTransform>();
    auto* canvas = rect ? rect->RootCanvas() : nullptr;
    if (!canvas || e.Dragging) return;
    // With the text's top at 100, a click at 300 and a scale of 2, y is 100 canvas units.
    const auto entry = EntryAt((e.Position.Y - rect->ScreenRect().Y) / canvas->ScaleFactor());
    auto* log = HistoryLog::Instance();
    auto* rollback = Rollback::Instance();
    if (!entry || !log || !rollback) return;
    e.Used = true;
    log->Close();  // the story takes input again: the step needs it
    rollback->GoToHistoryEntry(*entry);
}

}  // namespace Larkspur::Moonhollow
