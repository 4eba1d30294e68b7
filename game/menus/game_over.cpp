/*
 * Hides the sidebar, then leads back to the title. A delayed task, a button click and a key
 * release all end in Continue, where the first to arrive wins; the task is not cancelled, so it
 * may still call afterwards.
 */
#include "game_over.h"

#include "engine/fields.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "engine/ui/selectable.h"
#include "events/ui_events.h"
#include "scenes/scene_controller.h"

namespace Larkspur::Moonhollow {

namespace {
const auto REGISTERED = engine::RegisterComponent<GameOver>("GameOver").Field("button", &GameOver::button);
}

void GameOver::OnStart() {
    Events::UIEvents::HideSidebar();
    StartTask(ContinueAfterDelay());
}

GameOver::GameOver() { Subscribe(&button, &engine::Button::OnClick, this, &GameOver::OnClick); }

engine::Task GameOver::ContinueAfterDelay() {
    co_await engine::WaitSeconds(DELAY);
    Continue();
}

void GameOver::OnClick() { Continue(); }

void GameOver::OnUpdate() {
    const auto& input = GetRuntime().GetInput();
    if (input.GetKeyUp(engine::Key::Escape) || input.GetKeyUp(engine::Key::Return) ||
        input.GetKeyUp(engine::Key::KeypadEnter))
        Continue();
}

// The flag is set before ToTitle, so a further call does nothing while the title is on its way.
void GameOver::Continue() {
    if (canContinue) return;
    canContinue = true;
    if (auto* controller = SceneControl::SceneController::Instance()) controller->ToTitle();
}

}  // namespace Larkspur::Moonhollow
