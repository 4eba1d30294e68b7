#pragma once
// The map as the game shows it, for the explorer: which places a player could
// press in the story's present state, using the game's own place rules.
#include "map/place_rules.h"

#include <string>
#include <vector>

namespace ink {
class Story;
}

namespace storycheck {

class StoryIndex;

// The story state through the game's eyes: the player, day, time, counters and
// acquaintances read from the story's variables.
class StoryMapFacts : public Larkspur::Moonhollow::MapFacts {
public:
    explicit StoryMapFacts(const ink::Story& story) : story_(story) {}
    bool IsPimsy() const override;
    Larkspur::Moonhollow::DayTime Time() const override;
    int Day() const override;
    int GetEvent(const std::string& charName) const override;
    bool HasMet(const std::string& charName) const override;

private:
    const ink::Story& story_;
};

struct MapStop {
    std::string Scene;              // the map on screen: the story's room when it is a map, else the interior
    std::vector<std::string> Ways;  // story paths a player could send the story to from here
};

// The ways off the map the story waits on. A place on the other map counts when
// the way there is open (going inside changes nothing in the story; going
// outside goes through its story path).
MapStop MapWaysNow(const ink::Story& story, const Larkspur::Moonhollow::MapPlans& plans, const StoryIndex& index);

// Whether a place's rule holds for no day, time, counter or acquaintance for
// this player (tried over a grid of states).
bool NeverOpenFor(const Larkspur::Moonhollow::MapPlace& place, bool pimsy);

// The passage of a place that the rules never open (shut by design): not a
// place the story should be expected to reach.
bool ShutByDesign(const Larkspur::Moonhollow::MapPlans& plans, const std::string& knot);

}  // namespace storycheck
