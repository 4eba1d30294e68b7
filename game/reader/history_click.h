#pragma once
// A click or tap on a line of the log's screen goes back to that line (an
// option taken: to the line it was chosen after), closing the log. It sits on
// the log's text; which line was hit is worked out from the heights the lines
// before it take, laid out as the screen lays them out.
#include "engine/component.h"
#include "engine/ui/ui_events.h"

#include <cstddef>
#include <optional>

namespace Larkspur::Moonhollow {

class HistoryClick : public engine::Component, public engine::PointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& e) override;
    // The entry under a point `y` canvas units below the top of the text; none
    // below the last one, or without drawing to measure by.
    std::optional<std::size_t> EntryAt(float y);
};

}  // namespace Larkspur::Moonhollow
