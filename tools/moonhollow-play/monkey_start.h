#pragma once
// Where a monkey soak begins: the start scene, or a point deep in the story that
// random input alone would take hours to reach (a minigame, the outside map,
// the end screen). The point is reached by the QA player's scripted route, on
// the soak's own game and in its home, with the frames run but not drawn; then
// the monkey takes over from there.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace Larkspur::Moonhollow::Play {

class PlayBackend;

struct StartPoint {
    std::string Name;                 // as asked for
    std::vector<std::string> Places;  // the places the route presses at the maps
    int JournalAt = 0;                // the route opens the journal at this line (0: never)
    std::function<bool(engine::Runtime&)> Reached;
};

// "map", "exterior", "spells", "duel", "journal", "end", "day:N" (the story's
// day is N or later) or "scene:NAME" (a scene or overlay is up and settled);
// none for anything else.
std::optional<StartPoint> ParseStartPoint(const std::string& text);

// The story's day now (its "day"), 0 without a story.
int StoryDay();

// The names ParseStartPoint takes, for the usage line.
inline constexpr const char* START_POINTS = "map|exterior|spells|duel|journal|end|day:N|scene:NAME";

// Plays the route on `backend` until the point is reached, not drawing
// meanwhile; `trace`, when given, gets the route's records. False, with `why`,
// when the route ends without reaching it.
bool TravelTo(const StartPoint& point, const std::string& protagonist, const std::filesystem::path& assets,
              PlayBackend& backend, std::FILE* trace, std::string& why);

}  // namespace Larkspur::Moonhollow::Play
