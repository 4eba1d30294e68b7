#pragma once
// Requests to the story driver and the story script.
#include "engine/event.h"

#include <string>

namespace Larkspur::Events {

class StoryEvents {
public:
    StoryEvents() = delete;

    using PathHandler = void(const std::string& path);
    using ChoiceHandler = void(int choice);

    static inline engine::OwnedEvent<StoryEvents> OnContinue;
    static inline engine::OwnedEvent<StoryEvents> OnPause;
    static inline engine::OwnedEvent<StoryEvents> OnUnPause;
    static inline engine::OwnedEvent<StoryEvents> OnRestart;
    static inline engine::OwnedEvent<StoryEvents> OnSkip;
    // Skip only the lines read before (the reader's mode), instead of to the next choice.
    static inline engine::OwnedEvent<StoryEvents> OnSkipSeen;
    // Set to 1, the Skip button skips only lines read before.
    static constexpr const char* SKIP_SEEN_ONLY_PREF = "SkipSeenOnly";
    // Plain handler lists: subscribers and the choice views use them directly.
    static inline engine::Event<const std::string&> OnChoosePath;
    static inline engine::Event<int> OnChooseChoice;

    static void Continue() { OnContinue.Raise(); }
    static void Pause() { OnPause.Raise(); }
    static void UnPause() { OnUnPause.Raise(); }
    static void Restart() { OnRestart.Raise(); }
    static void Skip() { OnSkip.Raise(); }
    static void SkipSeen() { OnSkipSeen.Raise(); }
    static void ChoosePath(const std::string& path) { OnChoosePath.Raise(path); }
    static void Choose(int choice) { OnChooseChoice.Raise(choice); }
};

}  // namespace Larkspur::Events
