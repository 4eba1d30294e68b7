// The maps, their place buttons and the way between them.
#include "map/map.h"

#include "engine/assets.h"
#include "engine/fields.h"
#include "engine/graphics.h"
#include "engine/render/texture.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/event_system.h"
#include "events/story_events.h"
#include "map/map_events.h"
#include "scenes/scene_controller.h"
#include "story/game.h"

namespace Larkspur::Moonhollow {

namespace {

const auto LOCATION = engine::RegisterComponent<MapLocation>("MapLocation")
                          .Field("room", &MapLocation::roomName)
                          .Field("preview", &MapLocation::preview)
                          .Field("label", &MapLocation::label)
                          .Field("note", &MapLocation::note);
const auto WAY = engine::RegisterComponent<GoOutsideButton>("GoOutsideButton")
                     .Field("storyPath", &GoOutsideButton::storyPath)
                     .Field("label", &GoOutsideButton::label)
                     .Field("note", &GoOutsideButton::note);
// wayButton is declared in Map, so &InteriorMap::wayButton has the type of a pointer to a member
// of Map. The cast turns it into a member pointer of the registered class; ExteriorMap needs the
// same.
const auto INTERIOR =
    engine::RegisterComponent<InteriorMap>("InteriorMap")
        .Field("wayButton", static_cast<engine::Handle<engine::Button> InteriorMap::*>(&InteriorMap::wayButton));
const auto EXTERIOR =
    engine::RegisterComponent<ExteriorMap>("ExteriorMap")
        .Field("wayButton", static_cast<engine::Handle<engine::Button> ExteriorMap::*>(&ExteriorMap::wayButton));

// A shut button says why while the pointer rests on it or the keys select it.
void ShowClosedNote(const engine::Button* button, engine::Text* note, const std::string& closedNote) {
    if (!note) return;
    const bool pointedAt = button && (button->IsHighlighted() || button->IsSelected() || button->IsPressed());
    const bool show = pointedAt && !button->Interactable && !closedNote.empty();
    // This runs on every late update, so the object is touched only when its visibility has to
    // change.
    if (note->Object().ActiveSelf() != show) note->Object().SetActive(show);
}

// Shut places keep their name, dimmed, beside the grey pin.
constexpr engine::Color OPEN_LABEL{1.0f, 0.953f, 0.839f, 1.0f};
constexpr engine::Color SHUT_LABEL{0.68f, 0.66f, 0.72f, 0.85f};

// Shared by the place buttons and the way button. An available button drops its reason, so
// ShowClosedNote has nothing to show. The text is moved into closedNote first, and the note is
// then filled from there, as text is no longer usable.
void SetButton(engine::Button* button, engine::Text* label, engine::Text* note, bool available, std::string& closedNote,
               std::string text) {
    if (button) button->Interactable = available;
    if (label) label->Colour = available ? OPEN_LABEL : SHUT_LABEL;
    closedNote = available ? std::string() : std::move(text);
    if (note) note->Content = closedNote;
}

struct PlansCache {
    std::shared_ptr<const nlohmann::json> source;
    std::optional<MapPlans> plans;
};

}  // namespace

// Returns a pointer into the static cache. A later call that finds another document resets the
// plans, so callers fetch the pointer again rather than store it.
const MapPlans* LoadMapPlans() {
    // One copy for the run, read again only when the file's contents change.
    static PlansCache cache;
    auto* runtime = engine::Runtime::Current();
    if (!runtime) return cache.plans ? &*cache.plans : nullptr;
    auto json = runtime->GetAssets().LoadJson(MapPlans::ASSET_PATH);
    // Documents are compared by address, not by content. The cache holds a share of the last one,
    // so its address can't be reused by a newer document while it is being compared.
    if (json != cache.source) {
        cache.source = json;
        cache.plans.reset();
        if (!json) {
            engine::log::Error("The map places \"{}\" cannot be read; every place stays shut.", MapPlans::ASSET_PATH);
        } else {
            // The source is stored before parsing and the plans are already cleared. A document
            // that breaks the rules is therefore reported once, and later calls with the same
            // document return null without parsing it again.
            try {
                cache.plans = MapPlans::FromJson(*json);
            } catch (const RuleError& e) {
                engine::log::Error("The map places cannot be read: {}; every place stays shut.", e.what());
            }
        }
    }
    return cache.plans ? &*cache.plans : nullptr;
}

// ---- Story facts ----

StoryMapFacts StoryMapFacts::Current() {
    auto* game = Game::Instance();
    auto* state = Game::State();
    GameScript* script = game ? game->script() : nullptr;
    // A script that isn't loaded counts as none: the facts then say not Pimsy, event 0 and nobody
    // met. Without a game state it is the morning of day 1.
    return StoryMapFacts(script && script->IsLoaded() ? script : nullptr, state ? state->Time.Day : 1,
                         state ? state->Time.Time : DayTime::Morning);
}

bool StoryMapFacts::IsPimsy() const { return script_ && script_->currentPlayer() == "Pimsy"; }

int StoryMapFacts::GetEvent(const std::string& charName) const { return script_ ? script_->GetEvent(charName) : 0; }

bool StoryMapFacts::HasMet(const std::string& charName) const { return script_ && script_->HasMet(charName); }

// ---- Place buttons ----

void MapLocation::OnCreate() { SubscribeSibling(&engine::Button::OnClick, this, &MapLocation::OpenConfirmation); }

// Every place button listens and clears the same shared flag, so neither their order nor the
// repetition matters.
MapLocation::MapLocation() { Subscribe(MapEvents::OnHideConfirmation, this, &MapLocation::AllowOpening); }

void MapLocation::OpenConfirmation() {
    if (MapEvents::isConfirmationOpen || MapEvents::isLoading) {
        engine::log::Info("Doing nothing; map confirmation is already open.");
        return;
    }
    // The picture stays unset when there is no preview or no graphics; MapConfirmation::Show then
    // leaves its background as it was.
    engine::TextureRef picture;
    if (!preview.empty())
        if (auto* graphics = engine::Graphics::For(GetRuntime())) picture = graphics->Textures().Get(preview);
    MapEvents::OpenConfirmation(roomName, picture);
}

void MapLocation::AllowOpening() { MapEvents::isConfirmationOpen = false; }

void MapLocation::SetAvailable(bool available, std::string closedNote) {
    SetButton(GetComponent<engine::Button>(), label.Get(), note.Get(), available, closedNote_, std::move(closedNote));
}

// Reports what SetAvailable last put on the button, without evaluating the rules again as
// Map::Available does. A location without a Button counts as shut.
bool MapLocation::Available() const {
    auto* button = GetComponent<engine::Button>();
    return button && button->Interactable;
}

void MapLocation::OnLateUpdate() { ShowClosedNote(GetComponent<engine::Button>(), note.Get(), closedNote_); }

// ---- The way to the other map ----

void GoOutsideButton::OnCreate() { SubscribeSibling(&engine::Button::OnClick, this, &GoOutsideButton::OnClick); }

void GoOutsideButton::OnClick() {
    if (MapEvents::isConfirmationOpen || MapEvents::isLoading) {
        engine::log::Info("Doing nothing; map confirmation is already open.");
        return;
    }
    if (!storyPath.empty()) {
        // The story moves the player outside and changes the scene itself.
        Events::StoryEvents::ChoosePath(storyPath);
        Events::StoryEvents::Continue();
        return;
    }
    // Without a story path the target comes from the plan named after the current scene. If there
    // is no Map above the button, no plan or no other map in it, the click does nothing.
    if (auto* map = Object().GetComponentInParent<Map>()) {
        const MapPlans* plans = LoadMapPlans();
        const MapPlan* plan = plans ? plans->Find(map->Object().GetScene().Name()) : nullptr;
        if (plan && !plan->OtherMap.empty()) map->SwitchTo(plan->OtherMap);
    }
}

void GoOutsideButton::SetAvailable(bool available, std::string closedNote) {
    SetButton(GetComponent<engine::Button>(), label.Get(), note.Get(), available, closedNote_, std::move(closedNote));
}

void GoOutsideButton::OnLateUpdate() { ShowClosedNote(GetComponent<engine::Button>(), note.Get(), closedNote_); }

// ---- The maps ----

bool Map::IsPimsy() { return StoryMapFacts::Current().IsPimsy(); }
// Each of these helpers takes a fresh snapshot of the story, so two calls can see different states
// if the story moves on between them.
int Map::GetEvent(const std::string& charName) { return StoryMapFacts::Current().GetEvent(charName); }
bool Map::HasMet(const std::string& actorName) { return StoryMapFacts::Current().HasMet(actorName); }
bool Map::IsNight() { return StoryMapFacts::Current().Time() == DayTime::Night; }

// The way is compared before the places, so it wins if a place bears the same name. The result
// points into the plans cached by LoadMapPlans and lives no longer than they do.
const MapPlace* Map::FindPlace(const std::string& place) const {
    const MapPlans* plans = LoadMapPlans();
    const MapPlan* plan = plans ? plans->Find(SceneName()) : nullptr;
    if (!plan) return nullptr;
    if (plan->Way && plan->Way->Name == place) return &*plan->Way;
    for (const auto& p : plan->Places)
        if (p.Name == place) return &p;
    return nullptr;
}

// Evaluates the rule against the story as it is now, whereas the buttons keep what the last
// OnEnable gave them. An unknown name is simply not available.
bool Map::Available(const std::string& place) const {
    const MapPlace* p = FindPlace(place);
    return p && p->Open.Evaluate(StoryMapFacts::Current());
}

// Goes through every object of the scene, sets each MapLocation from its rule, then sets the way
// button, and remembers the first open button for OnStart. All the rules are judged on one
// snapshot of the facts.
void Map::OnEnable() {
    const StoryMapFacts facts = StoryMapFacts::Current();
    const MapPlans* plans = LoadMapPlans();
    const MapPlan* plan = plans ? plans->Find(SceneName()) : nullptr;
    if (plans && !plan) engine::log::Warning("The map places list no map named {}.", SceneName());
    engine::GameObject* firstOpen = nullptr;
    Object().GetScene().ForEachObject([&](engine::GameObject& object) {
        auto* location = object.GetComponent<MapLocation>();
        if (!location) return;
        const MapPlace* place = FindPlace(location->roomName);
        // Only a map that has a plan warns for each place; a missing plan has already been
        // reported once above.
        if (!place && plan)
            engine::log::Warning("The map {} has no rule for the place {}; it stays shut.", SceneName(),
                                 location->roomName);
        const bool open = place && place->Open.Evaluate(facts);
        location->SetAvailable(open, place ? place->ClosedNote(facts) : std::string());
        if (open && !firstOpen) firstOpen = &object;
    });
    if (wayButton) {
        // Three cases: a plan with a way follows that way's rule, a plan without one leaves the
        // button open, and no plan shuts it with no reason to show.
        const bool open = plan && plan->Way ? plan->Way->Open.Evaluate(facts) : plan != nullptr;
        const std::string why = plan && plan->Way ? plan->Way->ClosedNote(facts) : std::string();
        if (auto* way = wayButton->GetComponent<GoOutsideButton>())
            way->SetAvailable(open, why);
        else
            wayButton->Interactable = open;
        // The way gets the first selection only when no place is open.
        if (!firstOpen && open) firstOpen = &wayButton->Object();
    }
    firstOpen_ = firstOpen;
    // Ends the wait begun by SwitchTo. Until a map is enabled, the place and way buttons ignore
    // clicks.
    MapEvents::isLoading = false;
}

void Map::OnStart() {
    // The keys start on the first place that can be pressed (once every button
    // of the scene is live, so that it shows as selected).
    auto* events = Object().GetScene().Find("EventSystem");
    auto* system = events ? events->GetComponent<engine::EventSystem>() : nullptr;
    if (system && firstOpen_) {
        system->FirstSelected = firstOpen_;
        system->SetSelected(firstOpen_.Get());
    }
}

void Map::SwitchTo(const std::string& sceneName) {
    auto* controller = SceneControl::SceneController::Instance();
    if (!controller) return;
    // The controller ignores a switch during a fade or another switch; the map
    // then stays up, and must stay usable.
    const bool refused = (controller->Fader && controller->Fader->isFading()) || controller->IsSwitching() ||
                         controller->IsActiveScene(sceneName);
    // Leave before isLoading is set: a refused switch enables no new map, so nothing here would
    // clear the flag and every button would go on ignoring clicks.
    if (refused) return;
    MapEvents::isLoading = true;
    controller->SwitchScene(sceneName, false);
}

}  // namespace Larkspur::Moonhollow
