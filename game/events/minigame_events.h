#pragma once
// What a minigame hands back to the story when it ends: a story variable and
// its value ("FizzlepopResult" = "won", "HexblastScore" = 12), which the story
// gets only if it declares that variable; then the hand-back itself, which
// takes the story off the minigame directive to the line after it.
#include "engine/event.h"

#include <string>
#include <variant>

namespace Larkspur::Events {

class MinigameEvents {
public:
    MinigameEvents() = delete;

    using Result = std::variant<int, std::string>;
    using ResultHandler = void(const std::string& variable, const Result& value);

    static inline engine::OwnedEvent<MinigameEvents, const std::string&, const Result&> OnReportResult;
    static inline engine::OwnedEvent<MinigameEvents> OnReturnToStory;

    static void ReportResult(const std::string& variable, const Result& value) {
        OnReportResult.Raise(variable, value);
    }
    static void ReturnToStory() { OnReturnToStory.Raise(); }
};

}  // namespace Larkspur::Events
