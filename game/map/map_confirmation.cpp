// The map confirmation's opener and closer, and the state they keep.
#include "map/map_events.h"
#include "engine/runtime.h"
#include "engine/task.h"
#include "events/ui_events.h"
#include "scenes/scene_controller.h"

namespace Larkspur::Moonhollow {

using SceneControl::SceneController;

namespace {

// The overlay asked for again while the last one is still on its way out: wait
// until it has gone, then load it afresh (loading it now would do nothing).
engine::Task ReopenAfterUnload(SceneController* controller) {
    while (engine::Runtime::Current() && engine::Runtime::Current()->Scenes().IsLoaded(MapEvents::CONFIRMATION))
        co_await engine::NextFrame();
    MapEvents::_closing = false;
    if (MapEvents::isConfirmationOpen) controller->LoadUIScene(MapEvents::CONFIRMATION, &MapEvents::ShowConfirmation);
}

}  // namespace

void MapEvents::OpenConfirmation(const std::string& sceneName, const engine::TextureRef& background) {
    isConfirmationOpen = true;
    _sceneName = sceneName;
    _background = background;
    auto* controller = SceneController::Instance();
    if (!controller) return;
    const bool loaded = controller->GetRuntime().Scenes().IsLoaded(CONFIRMATION);
    if (loaded && !_closing) {
        // Still up from before: show the new destination at once.
        ShowConfirmation();
    } else if (loaded) {
        controller->StartTask(ReopenAfterUnload(controller));
    } else {
        _closing = false;
        controller->LoadUIScene(CONFIRMATION, &MapEvents::ShowConfirmation);
    }
}

void MapEvents::ShowConfirmation() {
    // A request closed before the overlay came in shows nothing.
    if (!isConfirmationOpen) return;
    OnShowConfirmation.Raise(_sceneName, _background);
}

void MapEvents::HideConfirmation() {
    // The handlers are those listening now; they are called at once when the scene unloads.
    if (auto* controller = SceneController::Instance()) {
        if (controller->GetRuntime().Scenes().IsLoaded(CONFIRMATION)) _closing = true;
        controller->HideUIScreen(CONFIRMATION, [] { OnHideConfirmation.Raise(); });
    }
    // Closed in every case, also when the overlay had not come in yet or no map
    // was listening: a flag left set would shut every place for the rest of the game.
    isConfirmationOpen = false;
    Events::UIEvents::Hide();
}

void MapEvents::DropConfirmation() {
    if (auto* controller = SceneController::Instance();
        controller && controller->GetRuntime().Scenes().IsLoaded(CONFIRMATION)) {
        _closing = true;
        controller->HideUIScreen(CONFIRMATION, [] { OnHideConfirmation.Raise(); });
    }
    isConfirmationOpen = false;
}

}  // namespace Larkspur::Moonhollow
