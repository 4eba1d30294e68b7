/*
 * Plays the map screens for the scripted player by pressing at most one object per call. Act first
 * checks that the map takes presses, then reads which places and which way out are on offer. A
 * changed offer is only recorded on that call; a later call presses the next wanted place, the way
 * to its map, or the first place available. Act and CloseStoryJournal share pressedAt_, so a press
 * by one also holds back the other for PRESS_SECONDS.
 */
#include "qa_map.h"
#include "record.h"

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "map/map.h"
#include "map/map_events.h"
#include "scenes/scene_controller.h"
#include "story/game.h"

#include <nlohmann/json.hpp>

namespace Larkspur::Moonhollow::Play {

namespace {
// A person looks at the map for a moment; a press gets this long to take effect.
constexpr double LOOK_SECONDS = 0.8;
constexpr double PRESS_SECONDS = 2.0;
constexpr const char* PLACES = "Map/Places/";

struct Offer {
    std::string scene;
    std::vector<std::string> available;  // places that can be pressed, in button order
    std::string way;                     // the way to the other map when it can be pressed
};

// Objects that are inactive in the hierarchy are left out, so the result holds only what is up
// right now. The way stays empty while its button is not interactable, and Act takes that as shut.
Offer ReadMap(engine::Scene& scene) {
    Offer offer;
    offer.scene = scene.Name();
    scene.ForEachObject([&](engine::GameObject& object) {
        if (!object.ActiveInHierarchy()) return;
        if (auto* location = object.GetComponent<MapLocation>(); location && location->Available())
            offer.available.push_back(location->roomName);
        if (object.GetComponent<GoOutsideButton>()) {
            auto* button = object.GetComponent<engine::Button>();
            if (button && button->Interactable) offer.way = object.Name();
        }
    });
    return offer;
}
}  // namespace

// For "A,,B" the pieces start at 0, 2 and 3; the middle one has its comma at 2, equal to its
// start, and is dropped, leaving A and B. Spaces are kept as part of a name.
std::vector<std::string> ParsePlaces(const std::string& list) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= list.size()) {
        auto comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        if (comma > start) out.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return out;
}

bool MapTraveller::MapWaiting(engine::Runtime& runtime) {
    auto* active = runtime.Scenes().ActiveScene();
    auto* state = Game::State();
    auto* controller = SceneControl::SceneController::Instance();
    // "Stay on the map" leaves the status at Confirmation with the overlay gone: the
    // places take presses again, so that counts as waiting too.
    if (!active || !state || state->Map == MapStatus::Closed || MapEvents::isConfirmationOpen || MapEvents::isLoading)
        return false;
    // Presses wait until the scene switch and its fade are both over.
    if (controller && (controller->IsSwitching() || (controller->Fader && controller->Fader->isFading()))) return false;
    return runtime.Scenes().FindFirstActive<Map>() != nullptr;
}

bool MapTraveller::CloseStoryJournal(engine::Runtime& runtime, double now) {
    auto* game = Game::Instance();
    if (!game || !game->paused() || now - pressedAt_ < PRESS_SECONDS) return false;
    if (!runtime.Scenes().FindLoaded("_CharacterSheet")) return false;
    // A negative journalSince_ means no look has begun. A journal first noticed at 50.0 is closed
    // from 50.8 on.
    if (journalSince_ < 0) journalSince_ = now;
    if (now - journalSince_ < LOOK_SECONDS) return false;
    journalSince_ = -1;
    pressedAt_ = now;
    return click_("Journal/Buttons/Back");
}

bool MapTraveller::Act(engine::Runtime& runtime, double now) {
    if (now - pressedAt_ < PRESS_SECONDS || !MapWaiting(runtime)) return false;
    auto* active = runtime.Scenes().ActiveScene();
    Offer offer = ReadMap(*active);
    if (offer.scene != recordedScene_ || offer.available != recordedAvailable_) {
        recordedScene_ = offer.scene;
        recordedAvailable_ = offer.available;
        emit_(Record(nlohmann::ordered_json{{"map", {{"scene", offer.scene}, {"available", offer.available}}}}));
        // Backdating the press shortens the wait: at now = 100 this stores 98.8, so the 2 second
        // gate opens again at 100.8.
        pressedAt_ = now - PRESS_SECONDS + LOOK_SECONDS;  // look before pressing
        return false;
    }
    const MapPlans* plans = LoadMapPlans();
    // Wanted places that cannot be reached are passed over within the same call; next_ keeps the
    // position between calls.
    while (next_ < places_.size()) {
        const std::string& wanted = places_[next_];
        const MapPlan* home = plans ? plans->MapOf(wanted) : nullptr;
        if (home && home->Scene != offer.scene) {
            if (!offer.way.empty() && click_(PLACES + offer.way)) {
                pressedAt_ = now;
                return true;  // on the other map the same place is asked for again
            }
            engine::log::Warning("The place {} is on the map {}, and the way there is shut; skipping it.", wanted,
                                 home->Scene);
        } else if (std::find(offer.available.begin(), offer.available.end(), wanted) != offer.available.end()) {
            // The place counts as used before the click, whether or not the click lands, so it is
            // not asked for twice.
            ++next_;
            emit_(Record(nlohmann::ordered_json{{"place", wanted}}));
            click_(PLACES + wanted);
            pressedAt_ = now;
            return true;
        } else {
            engine::log::Warning("The place {} cannot be pressed on the map {} now; skipping it.", wanted, offer.scene);
        }
        ++next_;
    }
    if (offer.available.empty()) {
        if (offer.way.empty()) return false;  // nothing to press: the stuck check reports it
        click_(PLACES + offer.way);
        pressedAt_ = now;
        return true;
    }
    // With the wanted list used up, the front of the button order is taken.
    emit_(Record(nlohmann::ordered_json{{"place", offer.available.front()}}));
    click_(PLACES + offer.available.front());
    pressedAt_ = now;
    return true;
}

}  // namespace Larkspur::Moonhollow::Play
