#pragma once
// What the game ships that a story may name: the scenes of the build, the music
// and sound clips, the minigames, the cast registry, the places on the two maps,
// and the actors and props standing in each room scene.
#include "map/place_rules.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class HeadlessRunner;
class AudioDevice;
}  // namespace engine

namespace storycheck {

struct MapPlace {
    std::string Map;   // "Interior" or "Exterior"
    std::string Name;  // the place's story name; its passage is Name + "Map"
};

// The places of both maps, in button order, as the game's map plans list them.
std::vector<MapPlace> MapPlaces(const Larkspur::Moonhollow::MapPlans& plans);

// The actors and props of a room scene. Names as the scene writes them.
struct RoomStage {
    bool Loaded = false;           // the scene file could be loaded
    std::string LoadProblem;       // why not
    std::set<std::string> Actors;  // lower case
    std::set<std::string> Props;   // lower case
};

class GameFacts {
public:
    explicit GameFacts(std::filesystem::path assetsRoot);
    ~GameFacts();
    GameFacts(const GameFacts&) = delete;
    GameFacts& operator=(const GameFacts&) = delete;

    const std::filesystem::path& AssetsRoot() const { return root_; }

    bool SceneExists(std::string_view name) const;
    bool MusicExists(std::string_view name) const;
    // Sound names arrive lower-cased from directives; clip names ignore letter case.
    bool SoundExists(std::string_view name) const;
    bool IsMinigame(std::string_view lowerCaseName) const;

    // The registry's story names; none when the registry cannot be read.
    const std::optional<std::vector<std::string>>& Cast() const { return cast_; }
    bool InCast(std::string_view charName) const;
    // Letter case ignored (directive arguments are lower-cased).
    bool InCastIgnoringCase(std::string_view name) const;

    // The game's map places and their rules; none when they cannot be read (why: MapsProblem).
    const Larkspur::Moonhollow::MapPlans* Maps() const { return maps_ ? &*maps_ : nullptr; }
    const std::string& MapsProblem() const { return mapsProblem_; }

    // Loaded once per room.
    const RoomStage& Stage(const std::string& room) const;

private:
    bool ClipExists(std::string_view folder, std::string_view name, bool ignoreCase) const;

    std::filesystem::path root_;
    std::unique_ptr<engine::HeadlessRunner> runner_;
    std::unique_ptr<engine::AudioDevice> audio_;
    std::optional<std::vector<std::string>> cast_;
    mutable std::map<std::string, RoomStage> stages_;
    std::optional<Larkspur::Moonhollow::MapPlans> maps_;
    std::string mapsProblem_;
};

}  // namespace storycheck
