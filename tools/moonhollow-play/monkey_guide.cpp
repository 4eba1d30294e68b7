#include "monkey_guide.h"

#include "play_backend.h"

#include "app/launch.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "map/map.h"
#include "map/map_events.h"
#include "menus/expandable_menu.h"
#include "minigames/fizzlepop/fizzlepop.h"
#include "minigames/fizzlepop/fizzlepop_manager.h"
#include "minigames/hexblast/hexblast_game_over.h"
#include "saves/load_game_view.h"
#include "saves/save_load.h"
#include "saves/save_load_events.h"
#include "scenes/scene_controller.h"
#include "story/game.h"
#include "views/story_link.h"
#include "views/conversation.h"

#include <algorithm>
#include <vector>

namespace Larkspur::Moonhollow::Play {

using engine::Key;

namespace {

// Screens laid over the game, topmost first, and the control that leaves each.
// Some stay loaded while hidden: only a way out that is shown counts.
struct Overlay {
    const char* Scene;
    const char* Way;
};
constexpr Overlay OVERLAYS[] = {
    {"_Confirm", "No"},          {"_TitleConfirmation", "Stay"},
    {"_StoryError", "Back"},     {"_ReadingAids", "Back"},
    {"_Settings", "Back"},       {"_Help", "Back"},
    {"_History", "Back"},        {"_Notes", "Back"},
    {"_TeacherIndex", "Back"},   {"_NPCIndex", "Back"},
    {"_CharacterSheet", "Back"},
};

int Below(std::mt19937_64& random, int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random); }

GuideStep Tap(Key key, std::string why) { return GuideStep{key, std::nullopt, std::move(why)}; }

// An interactable control of that name in the scene, at its middle.
std::optional<GuideStep> ControlIn(engine::Runtime& runtime, PlayBackend& backend, std::string_view scene,
                                   std::string_view name, const std::string& why) {
    for (auto* s : engine::AllSelectables(runtime)) {
        if (!s->IsInteractable() || s->Object().Name() != name || s->Object().GetScene().Name() != scene) continue;
        if (auto at = CentreOf(s->Object(), backend)) return GuideStep{Key::Unknown, at, why};
    }
    return std::nullopt;
}

std::optional<GuideStep> ObjectAt(engine::Runtime& runtime, PlayBackend& backend, std::string_view path,
                                  const std::string& why) {
    engine::GameObject* target = nullptr;
    runtime.Scenes().ForEachScene([&](engine::Scene& scene) {
        if (!target) target = scene.Find(path);
    });
    if (!target) return std::nullopt;
    if (auto at = CentreOf(*target, backend)) return GuideStep{Key::Unknown, at, why};
    return std::nullopt;
}

bool Settled(engine::Runtime& runtime) {
    auto* controller = SceneControl::SceneController::Instance();
    if (controller && (controller->IsSwitching() || (controller->Fader && controller->Fader->isFading()))) return false;
    return runtime.Scenes().ActiveScene() != nullptr;
}

}  // namespace

std::optional<engine::Vec2> CentreOf(engine::GameObject& object, PlayBackend& backend) {
    if (!object.ActiveInHierarchy()) return std::nullopt;
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    // Layouts are applied as the frame is drawn: apply them now, so the point is where the control will be.
    if (auto* canvas = rect->RootCanvas())
        if (auto* root = canvas->GetComponent<engine::RectTransform>()) engine::RebuildLayout(*root);
    const engine::Rect r = rect->ScreenRect();
    if (r.W <= 0 || r.H <= 0) return std::nullopt;
    const engine::Vec2 c = backend.ToInput({r.X + r.W / 2, r.Y + r.H / 2});
    if (c.X < 0 || c.Y < 0) return std::nullopt;
    return c;
}

std::optional<GuideStep> StoryGuide::OutOfOverlay(engine::Runtime& runtime, PlayBackend& backend) {
    auto& scenes = runtime.Scenes();
    if (auto* load = scenes.FindLoaded(Events::SaveLoadEvents::SCENE)) {
        // The Load screen. Over the title, the newest save (an autosave or the
        // last one made) is where the story got to; in the middle of the story
        // any save is behind it, so back out, as with no saves.
        if (auto no = ControlIn(runtime, backend, load->Name(), "No", "keep the save")) return no;
        auto* controller = SceneControl::SceneController::Instance();
        if (!controller || !controller->IsActiveScene(controller->config.titleScreen))
            return ControlIn(runtime, backend, load->Name(), "Back", "leave the Load screen");
        auto* list = scenes.FindFirstActive<LoadGame::SaveGameList>();
        auto* view = scenes.FindFirstActive<LoadGame::LoadGameView>();
        if (!list || !view || view->isFading) return std::nullopt;
        if (list->Entries().empty()) return ControlIn(runtime, backend, load->Name(), "Back", "leave the Load screen");
        auto* slot = list->SlotFor(list->Entries().size() - 1);
        auto* events = engine::EventSystem::Current(runtime);
        const bool onNewest = slot && slot->loadButton && events && events->Selected() == &slot->loadButton->Object();
        return onNewest ? Tap(Key::Return, "load the newest save") : Tap(Key::End, "go to the newest save");
    }
    for (const auto& overlay : OVERLAYS)
        if (scenes.IsLoaded(overlay.Scene))
            if (auto step =
                    ControlIn(runtime, backend, overlay.Scene, overlay.Way, std::string("leave ") + overlay.Scene))
                return step;
    return std::nullopt;
}

std::optional<GuideStep> StoryGuide::AtTheMap(engine::Runtime& runtime, PlayBackend& backend, std::mt19937_64& random) {
    auto* state = Game::State();
    if (!state || state->Map == MapStatus::Closed || MapEvents::isConfirmationOpen || MapEvents::isLoading)
        return std::nullopt;
    if (!runtime.Scenes().FindFirstActive<Map>()) return std::nullopt;
    std::vector<engine::GameObject*> places;
    engine::GameObject* way = nullptr;
    runtime.Scenes().ActiveScene()->ForEachObject([&](engine::GameObject& object) {
        if (!object.ActiveInHierarchy()) return;
        if (auto* location = object.GetComponent<MapLocation>(); location && location->Available())
            places.push_back(&object);
        if (object.GetComponent<GoOutsideButton>())
            if (auto* button = object.GetComponent<engine::Button>(); button && button->Interactable) way = &object;
    });
    // Mostly a place; now and then the way to the other map, so both maps are travelled.
    engine::GameObject* pick = nullptr;
    if (way && (places.empty() || Below(random, 5) == 0))
        pick = way;
    else if (!places.empty())
        pick = places[std::size_t(Below(random, int(places.size())))];
    if (!pick) return std::nullopt;
    if (auto at = CentreOf(*pick, backend)) return GuideStep{Key::Unknown, at, "travel to " + pick->Name()};
    return std::nullopt;
}

std::optional<GuideStep> StoryGuide::Next(engine::Runtime& runtime, PlayBackend& backend, std::mt19937_64& random) {
    if (!Settled(runtime)) return std::nullopt;
    auto& scenes = runtime.Scenes();
    const std::string active = scenes.ActiveScene()->Name();

    if (auto step = OutOfOverlay(runtime, backend)) return step;
    if (scenes.IsLoaded(Events::SaveLoadEvents::SCENE)) return std::nullopt;  // the Load screen is still coming up

    if (App::TitleIsInteractive(runtime)) {
        // Back at the title in the middle of the story: go on from the newest save.
        if (!endSeen_ && Utils::SaveLoad::HasSaves())
            if (auto load = ObjectAt(runtime, backend, "Title/Menu/Load", "go on from a save")) return load;
        endSeen_ = false;
        return ObjectAt(runtime, backend, "Title/Menu/New", "start a new game");
    }
    if (scenes.IsLoaded("_ChooseYourCharacter"))
        return ObjectAt(runtime, backend, "Choose/Options/" + protagonist_, "choose " + protagonist_);
    if (active == "_GameOver") return Tap(Key::Return, "leave the end screen");

    if (auto* duel = scenes.FindFirstActive<Minigames::FizzlepopManager>(); duel && duel->Game()) {
        if (duel->Game()->IsOver()) return Tap(Key::Return, "leave the duel");
        constexpr Key CARDS[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5};
        return Tap(CARDS[Below(random, int(std::size(CARDS)))], "play a card");
    }
    if (active == "Hexblast") {
        auto* end = scenes.FindFirstActive<Minigames::Hexblast::GameOver>();
        if (end && end->IsShown()) return Tap(Key::Return, "leave the spell defence");
        return Tap(Key::Space, "cast a spell");
    }

    // The story waits on an option (a list, a quiz, the travel question): the digit keys take one.
    if (const int count = int(StoryLink::ChoiceCount()); count > 0) {
        constexpr Key OPTIONS[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};
        const int offered = std::min(count, int(std::size(OPTIONS)));
        return Tap(OPTIONS[Below(random, offered)], "take an option");
    }
    if (auto step = AtTheMap(runtime, backend, random)) return step;
    if (scenes.FindFirstActive<Conversation>()) {
        // An unfolded menu holds the story back until it is folded again.
        if (auto* menu = scenes.FindFirstActive<ExpandableMenu>(); menu && menu->isExpanded() && menu->CollapseButton)
            if (auto at = CentreOf(menu->CollapseButton->Object(), backend))
                return GuideStep{Key::Unknown, at, "fold the menu"};
        return Tap(Key::Space, "continue");
    }
    return std::nullopt;
}

}  // namespace Larkspur::Moonhollow::Play
