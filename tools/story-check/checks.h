#pragma once
// The checks a compiled story must pass to keep the game's contract. Each
// problem is one line naming where it is (a knot, or knot.stitch).
#include "game_facts.h"
#include "story_index.h"

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ink {
class Story;
}

namespace storycheck {

struct Problem {
    std::string Where;  // "knot", "knot.stitch", or "" for the story as a whole
    std::string Message;
};

// Problems in the order found, each reported once.
class Report {
public:
    void Add(std::string where, std::string message);
    // A problem of a name rather than a place (a missing room, clip, ...): reported
    // once, where it is first met.
    void AddOnce(std::string where, std::string message);
    const std::vector<Problem>& Problems() const { return problems_; }
    bool Empty() const { return problems_.empty(); }
    // "where: message" ("story: message" for the story as a whole).
    static std::string Format(const Problem& problem);

private:
    std::vector<Problem> problems_;
    std::set<std::pair<std::string, std::string>> seen_;
    std::set<std::string> seenMessages_;
};

// Globals the game observes or reads, with the type it needs.
void CheckGlobals(const ink::Story& story, const GameFacts& facts, Report& report);
// Literal directive lines, literal rooms, tracks and characters given to variables.
void CheckLiterals(const StoryIndex& index, const GameFacts& facts, Report& report);
// The confirmation passage of every map place, and "map.exterior".
void CheckMapPassages(const StoryIndex& index, const GameFacts& facts, Report& report);
// List items of "Acquaintances" are the cast's story names.
void CheckAcquaintances(const StoryIndex& index, const GameFacts& facts, Report& report);

// One of the game's times of day ("Morning", ...), as "time" must hold.
bool IsTimeOfDay(std::string_view name);

// The stage of `room` when it is a scene of the build; a room scene that fails
// to load is reported.
const RoomStage* UsableStage(const std::string& room, const std::string& where, const GameFacts& facts, Report& report);

// One directive line: a known keyword with a usable argument. `room` is the
// room the story is in when it is known (then shown props and actors must stand
// in it), empty otherwise.
void CheckDirective(const std::string& line, const std::string& where, const std::string& room, const GameFacts& facts,
                    Report& report);

}  // namespace storycheck
