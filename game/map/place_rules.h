#pragma once
// When a map place can be pressed. The places of both maps, their rules and the
// notes that say why a place is shut are data (assets/maps.json), read here by
// the game and by the story checker alike, so both follow the same rules.
//
// A rule is a small expression over the story's state:
//   P              the player is Pimsy
//   T              the time of day (compared with Morning, Afternoon, ...)
//   D              the day number
//   E(Name)        Name's event counter; E(Name) % 2 takes the remainder (sign kept)
//   M(Name)        the player has met Name
//   always, never
// joined with == != < <= > >=, not, and, or, and parentheses.
#include "data/enums.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Larkspur::Moonhollow {

// The story state a rule may ask about.
class MapFacts {
public:
    virtual ~MapFacts() = default;
    virtual bool IsPimsy() const = 0;
    virtual DayTime Time() const = 0;
    virtual int Day() const = 0;
    virtual int GetEvent(const std::string& charName) const = 0;
    virtual bool HasMet(const std::string& charName) const = 0;
};

class RuleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PlaceRule {
public:
    // Never true.
    PlaceRule();
    // Throws RuleError naming what it could not read.
    static PlaceRule Parse(std::string_view text);

    bool Evaluate(const MapFacts& facts) const { return test_(facts); }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
    std::function<bool(const MapFacts&)> test_;
};

// Shown on a shut place's button: the first note whose rule holds.
struct PlaceNote {
    PlaceRule When;
    std::string Text;
};

struct MapPlace {
    std::string Name;  // the place's story name; its confirmation passage is Name + "Map"
    PlaceRule Open;
    std::vector<PlaceNote> Notes;

    // Why the place is shut now (empty when no note applies).
    std::string ClosedNote(const MapFacts& facts) const;
};

struct MapPlan {
    std::string Scene;  // "Interior" or "Exterior"
    std::vector<MapPlace> Places;
    // The way to the other map and when it is open (an "always" way when not given).
    std::optional<MapPlace> Way;
    std::string OtherMap;
};

class MapPlans {
public:
    static constexpr const char* ASSET_PATH = "maps";

    // Throws RuleError naming the map and place that cannot be read.
    static MapPlans FromJson(const nlohmann::json& json);

    const std::vector<MapPlan>& Maps() const { return maps_; }
    const MapPlan* Find(std::string_view scene) const;
    // Which map holds a place, or none.
    const MapPlan* MapOf(std::string_view place) const;

private:
    std::vector<MapPlan> maps_;
};

}  // namespace Larkspur::Moonhollow
