/*
 * Holds the story while a minigame runs and gives control back once its end screen is done.
 * OnStart pauses the story; a derived screen then stores a result and calls ShowAndQuitLater. The
 * button, the keys and the timer all end in Quit, where hasQuit_ lets only the first through. Quit
 * releases the story and goes to the story's room, or to the title when there is no room or no
 * scene controller.
 */
#include "minigames/game_over_view.h"

#include "engine/fields.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "events/story_events.h"
#include "scenes/scene_config.h"
#include "scenes/scene_controller.h"
#include "story/game.h"

namespace Larkspur::Moonhollow::Minigames {

using Events::MinigameEvents;
using Events::StoryEvents;
using SceneControl::SceneController;

namespace {
const auto REGISTERED = engine::RegisterComponent<GameOverView>("GameOverView").Field("button", &GameOverView::button);

// The room the story is in, or "" before a story has begun.
std::string StoryRoom() {
    auto* state = Game::State();
    return state && state->CurrentScene ? state->CurrentScene->Name : std::string();
}
}  // namespace

// Only remembers the pair, a later call replacing an earlier one; nothing reaches the story until
// Quit.
void GameOverView::SetStoryResult(std::string variable, MinigameEvents::Result value) {
    result_.emplace(std::move(variable), std::move(value));
}

// The button handle is still empty while the constructor runs, so its address is passed and not
// the button it will refer to.
GameOverView::GameOverView() { Subscribe(&button, &engine::Button::OnClick, this, &GameOverView::Continue); }

void GameOverView::OnDisable() {
    // Left without a quit (the application closing): don't leave the story held.
    if (holdsStory_) {
        holdsStory_ = false;
        StoryEvents::UnPause();
    }
}

void GameOverView::OnStart() {
    StoryEvents::Pause();
    // Records that this screen owes one UnPause. Quit and OnDisable both clear the flag before
    // paying it, so whichever comes second does not release the story again.
    holdsStory_ = true;
}

void GameOverView::Continue() {
    if (shown_) Quit();
}

void GameOverView::Show() {
    View::Show();
    shown_ = true;
    if (button) button->Interactable = true;
}

void GameOverView::Hide() {
    View::Hide();
    shown_ = false;
    if (button) button->Interactable = false;
}

void GameOverView::OnUpdate() {
    // Until the screen is shown, these keys belong to the game and must not end it.
    if (!shown_ || hasQuit_) return;
    const auto& input = GetInput();
    if (input.GetKeyUp(engine::Key::Return) || input.GetKeyUp(engine::Key::KeypadEnter) ||
        input.GetKeyUp(engine::Key::Escape))
        Continue();
}

void GameOverView::ShowAndQuitLater() {
    Show();
    if (button)
        if (auto* events = engine::EventSystem::Current(GetRuntime())) events->SetSelected(&button->Object());
    // The timer is not cancelled when the player continues sooner; its later call to Quit returns
    // at once because hasQuit_ is set.
    StartTask(WaitThenQuit());
}

engine::Task GameOverView::WaitThenQuit() {
    co_await engine::WaitSeconds(QUIT_DELAY);
    Quit();
}

void GameOverView::Quit() {
    if (hasQuit_) return;
    hasQuit_ = true;
    if (holdsStory_) {
        holdsStory_ = false;
        StoryEvents::UnPause();
    }
    auto* controller = SceneController::Instance();
    if (!controller) {
        engine::log::Warning("No scene controller to return to the story with; going to the title.");
        StartTask(ToTitleDirectly());
        return;
    }
    const std::string room = StoryRoom();
    if (room.empty()) {  // a minigame played on its own, with no story behind it
        controller->ToTitle();
        return;
    }
    // Reported before the room is switched and the story steps on, so the next line can already
    // depend on the result. The two title routes above never report it.
    if (result_) MinigameEvents::ReportResult(result_->first, result_->second);
    controller->SwitchScene(room, false);
    // The story steps off the minigame directive; the room shows the line after it.
    MinigameEvents::ReturnToStory();
}

engine::Task GameOverView::ToTitleDirectly() {
    auto& scenes = GetRuntime().Scenes();
    const std::string title = SceneControl::SceneConfig::Load(GetRuntime().GetAssets()).titleScreen;
    // Taken before the wait, while this object's own scene is still the one to leave.
    const std::string own = Object().GetScene().Name();
    auto load = scenes.LoadAsync(title);
    co_await load;
    // The old scene is unloaded only after the title has loaded and become active. If loading
    // fails, the end screen's scene stays and the error is logged.
    if (engine::Scene* scene = load.GetScene()) {
        scenes.SetActiveScene(*scene);
        scenes.UnloadAsync(own);  // this component goes with it
    } else {
        engine::log::Error("The title scene {} does not load.", title);
    }
}

}  // namespace Larkspur::Moonhollow::Minigames
