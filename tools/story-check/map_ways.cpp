/*
 * Answers the map rules from a running story's variables and lists the paths a player could take
 * from the map. MapWaysNow wraps the story in StoryMapFacts, finds the plan for the current room
 * and keeps the places whose rule holds and whose passage the index knows. NeverOpenFor and
 * ShutByDesign judge a place without a story, one by trying made-up states, the other by the
 * rule's text.
 */
#include "map_ways.h"

#include "story_index.h"
#include "story/game_state.h"
#include "util/text.h"

#include <ink/story.h>

namespace storycheck {

using Larkspur::Moonhollow::DayTime;
using Larkspur::Moonhollow::MapPlan;
using Larkspur::Moonhollow::MapPlans;

namespace {
constexpr const char* EXTERIOR_WAY = "map.exterior";

std::string Text(const ink::Story& story, const char* name) {
    auto v = story.GetVariable(name);
    return v ? v->ToString() : "";
}
}  // namespace

bool StoryMapFacts::IsPimsy() const { return Text(story_, "PLAYER") == "Pimsy"; }

DayTime StoryMapFacts::Time() const {
    // The game's own reading of "time": an unknown name leaves the morning.
    return Larkspur::State::GameTime(1, Text(story_, "time")).Time;
}

int StoryMapFacts::Day() const {
    auto v = story_.GetVariable("day");
    return v ? v->AsInt() : 0;
}

// The whole name is lower-cased, so "Pimsy" reads the variable "pimsyevent". A counter the story
// does not declare reads as 0.
int StoryMapFacts::GetEvent(const std::string& charName) const {
    auto v = story_.GetVariable(Larkspur::Utils::Text::ToLower(charName + "Event"));
    return v ? v->AsInt() : 0;
}

bool StoryMapFacts::HasMet(const std::string& charName) const { return story_.ListContains("Acquaintances", charName); }

MapStop MapWaysNow(const ink::Story& story, const MapPlans& plans, const StoryIndex& index) {
    MapStop stop;
    const StoryMapFacts facts(story);
    const std::string room = Text(story, "currentRoom");
    const MapPlan* shown = plans.Find(room);
    // A room that is no map falls back to the interior, or to the first plan when there is none by
    // that name. Without plans the result stays empty.
    if (!shown && !plans.Maps().empty())
        shown = plans.Find("Interior") ? plans.Find("Interior") : &plans.Maps().front();
    if (!shown) return stop;
    stop.Scene = shown->Scene;
    auto addPlaces = [&](const MapPlan& plan) {
        for (const auto& place : plan.Places)
            if (place.Open.Evaluate(facts) && index.HasPath(place.Name + "Map"))
                stop.Ways.push_back(place.Name + "Map");
    };
    addPlaces(*shown);
    // A map with no way to the other one counts as shut off from it.
    const bool wayOpen = shown->Way ? shown->Way->Open.Evaluate(facts) : false;
    if (wayOpen && !shown->OtherMap.empty()) {
        if (shown->Scene == "Interior") {
            if (index.HasPath("map", "exterior")) stop.Ways.emplace_back(EXTERIOR_WAY);
        } else if (const MapPlan* other = plans.Find(shown->OtherMap)) {
            addPlaces(*other);  // the way in switches the map without the story
        }
    }
    return stop;
}

namespace {
struct GridFacts : Larkspur::Moonhollow::MapFacts {
    bool pimsy = false;
    DayTime time = DayTime::Morning;
    int day = 1, counter = 0;
    bool met = false;
    bool IsPimsy() const override { return pimsy; }
    DayTime Time() const override { return time; }
    int Day() const override { return day; }
    int GetEvent(const std::string&) const override { return counter; }
    bool HasMet(const std::string&) const override { return met; }
};
}  // namespace

// Each time of day is tried with 4 days, 9 counters and both values of met, 72 states in all.
// GetEvent and HasMet answer alike for every character, whichever name the rule asks about. The
// first state that opens the place settles it.
bool NeverOpenFor(const Larkspur::Moonhollow::MapPlace& place, bool pimsy) {
    GridFacts f;
    f.pimsy = pimsy;
    for (int t = 0; t <= static_cast<int>(DayTime::Night); ++t)
        for (int day = 1; day <= 4; ++day)
            for (int counter = -2; counter <= 6; ++counter)
                for (bool met : {false, true}) {
                    f.time = static_cast<DayTime>(t);
                    f.day = day;
                    f.counter = counter;
                    f.met = met;
                    if (place.Open.Evaluate(f)) return false;
                }
    return true;
}

// A knot that belongs to no place gives false.
bool ShutByDesign(const MapPlans& plans, const std::string& knot) {
    for (const auto& plan : plans.Maps())
        for (const auto& place : plan.Places)
            if (place.Name + "Map" == knot) return place.Open.Text() == "never";
    return false;
}

}  // namespace storycheck
