#pragma once
// The two map scenes. Each shows a button per place (a MapLocation) and the way
// to the other map; when a map is shown it reads the places' rules from
// assets/maps.json and lets only the places the story state allows be pressed.
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "map/place_rules.h"
#include "views/view.h"

#include <memory>
#include <string>
#include <vector>

namespace Larkspur::Moonhollow {

class GameScript;

// The story state as the maps see it: the player, counters and acquaintances
// from the story, the day and time of day from the game state.
class StoryMapFacts : public MapFacts {
public:
    StoryMapFacts(const GameScript* script, int day, DayTime time) : script_(script), day_(day), time_(time) {}
    // The running story and the driver's state (a neutral state when there is none).
    static StoryMapFacts Current();

    bool IsPimsy() const override;
    DayTime Time() const override { return time_; }
    int Day() const override { return day_; }
    int GetEvent(const std::string& charName) const override;
    bool HasMet(const std::string& charName) const override;

private:
    const GameScript* script_;
    int day_;
    DayTime time_;
};

// The map plans of the game's assets; none (logged once) when they cannot be read.
const MapPlans* LoadMapPlans();

// One place button. Its Button opens the confirmation for `roomName`; `preview`
// is the picture the confirmation shows. `note` (optional) says why the place is
// shut while the pointer is over it or it is selected.
class MapLocation : public engine::Component {
public:
    MapLocation();
    std::string roomName;
    std::string preview;  // asset path of the place's picture
    engine::Handle<engine::Text> label;
    engine::Handle<engine::Text> note;

    void OpenConfirmation();
    void AllowOpening();
    // Sets whether the button can be pressed and what a shut button says.
    void SetAvailable(bool available, std::string closedNote);
    bool Available() const;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    std::string closedNote_;
};

// The way to the other map. With `storyPath` set it sends the story there (the
// story moves the player and changes the scene); otherwise it switches the map
// scene itself.
class GoOutsideButton : public engine::Component {
public:
    static constexpr const char* EXTERIOR_PATH_STRING = "map.exterior";
    std::string storyPath;
    engine::Handle<engine::Text> label;
    engine::Handle<engine::Text> note;

    void OnClick();
    void SetAvailable(bool available, std::string closedNote);

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    std::string closedNote_;
};

// Base of the two maps: sets every place button from the rules when enabled.
class Map : public engine::Component {
public:
    static constexpr const char* EXTERIOR = "Exterior";
    static constexpr const char* INTERIOR = "Interior";

    engine::Handle<engine::Button> wayButton;  // to the other map

    static bool IsPimsy();
    static int GetEvent(const std::string& charName);
    static bool HasMet(const std::string& actorName);
    static bool IsNight();

    // Whether the named place (or the way, by its name) can be pressed now.
    bool Available(const std::string& place) const;
    // Switches to the other map without the loading screen; a switch the scene
    // controller refuses (a fade is running) leaves the map usable.
    void SwitchTo(const std::string& sceneName);

protected:
    virtual const char* SceneName() const = 0;
    void OnEnable() override;
    void OnStart() override;

private:
    const MapPlace* FindPlace(const std::string& place) const;
    engine::Handle<engine::GameObject> firstOpen_;
};

class InteriorMap : public Map {
public:
    bool CourtyardAvailable() const { return Available("Courtyard"); }
    bool ExerciseRoomAvailable() const { return Available("ExerciseRoom"); }
    bool TeacherOfficeAvailable() const { return Available("TeacherOffice"); }
    bool InfirmaryAvailable() const { return Available("Infirmary"); }
    bool KitchenAvailable() const { return Available("Kitchen"); }
    bool LibraryAvailable() const { return Available("Library"); }
    bool RecRoomAvailable() const { return Available("RecRoom"); }
    bool StoreAvailable() const { return Available("Store"); }
    bool TowerGardenAvailable() const { return Available("TowerGarden"); }
    bool GoOutsideAvailable() const { return Available("GoOutside"); }
    void GoOutside() { SwitchTo(EXTERIOR); }

protected:
    const char* SceneName() const override { return INTERIOR; }
};

class ExteriorMap : public Map {
public:
    bool WorkshopAvailable() const { return Available("Workshop"); }
    bool PracticeFieldAvailable() const { return Available("PracticeField"); }
    bool FestivalGroundsAvailable() const { return Available("FestivalGrounds"); }
    bool OverlookAvailable() const { return Available("Overlook"); }
    bool HerbGardenAvailable() const { return Available("HerbGarden"); }
    void GoInside() { SwitchTo(INTERIOR); }

protected:
    const char* SceneName() const override { return EXTERIOR; }
};

// The overlay that shows the chosen place while the story asks whether to go.
class MapConfirmation : public View {
public:
    engine::Handle<engine::Text> label;
    engine::Handle<engine::Image> background;
    std::string destination;  // the last destination, without spaces, lower case

    MapConfirmation();
    void Show(const std::string& destination, const engine::TextureRef& backgroundTexture);
    using View::Show;
};

}  // namespace Larkspur::Moonhollow
