#pragma once
// Where the story stands, as the story driver publishes it: the protagonist, whether
// it skips or is paused, the map's and the journal's state, the choices on offer, and
// the cast's standing. Views, actors, the scene controller, the journal opener and the
// cast records read it here instead of asking the driver; only the driver writes it.
// Neutral values (empty, closed, none, 0) while no story is loaded.
#include "data/enums.h"

#include <cstddef>
#include <functional>
#include <string>

namespace Larkspur::Moonhollow {

class Game;

struct StoryStatus {
    bool Loaded = false;
    std::string Player;  // the story's "PLAYER"
    bool Skipping = false;
    bool Paused = false;
    MapStatus Map = MapStatus::Closed;
    bool JournalOpen = false;        // the story's "JournalOpen" is 1
    bool JournalDetailOpen = false;  // the story's "JournalDetailOpen" is 1
    std::size_t ChoiceCount = 0;
    // Questions about a character of the cast, answered by the loaded story (0 and
    // false without one).
    std::function<int(const std::string& name)> Reputation;
    std::function<bool(const std::string& name)> HasMet;

    bool MapOpen() const { return Map == MapStatus::Open; }
    int ReputationOf(const std::string& name) const { return Reputation ? Reputation(name) : 0; }
    bool HasMetCharacter(const std::string& name) const { return HasMet && HasMet(name); }

    // The status last published.
    static const StoryStatus& Current() { return published_; }

private:
    friend class Game;
    static StoryStatus published_;
};

inline StoryStatus StoryStatus::published_;

}  // namespace Larkspur::Moonhollow
