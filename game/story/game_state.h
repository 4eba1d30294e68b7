#pragma once
// The game's own mirror of the story's world: the room, the map, the time of
// day and the player's stats. Built from the story by Import, kept current by
// the story variable observers, read everywhere through Game::State().
#include "data/enums.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Larkspur::Moonhollow {
class GameScript;
}

namespace Larkspur::State {

// A room as the story names it, with its name for display.
struct SceneInstance {
    SceneInstance(std::string name, std::string displayName)
        : Name(std::move(name)), DisplayName(std::move(displayName)) {}
    std::string Name;
    std::string DisplayName;
};

struct GameTime {
    GameTime() = default;
    // An unrecognised time name keeps Morning.
    GameTime(int day, std::string_view time) : Day(day) { SetTime(time); }

    // Exact names only ("Morning", "Afternoon", ...); any other text changes nothing.
    void SetTime(std::string_view time);
    void SetDay(int day) { Day = day; }
    bool IsAfternoon() const { return Time == Moonhollow::DayTime::Afternoon; }
    bool IsEvening() const { return Time == Moonhollow::DayTime::Evening; }

    int Day = 1;
    Moonhollow::DayTime Time = Moonhollow::DayTime::Morning;
};

class GameState {
public:
    // Fills every field from the story: room, map, time and the six stats.
    void Import(const Moonhollow::GameScript& script);
    bool MapOpen() const { return Map == Moonhollow::MapStatus::Open; }

    std::optional<SceneInstance> CurrentScene;  // none until the first import
    Moonhollow::MapStatus Map = Moonhollow::MapStatus::Closed;
    GameTime Time;
    std::map<Moonhollow::Data::Attribute, int> Stats;  // empty until the first import
};

}  // namespace Larkspur::State
