// The map confirmation's opener and closer, and the state they keep.
#include "map/map_events.h"
#include "events/ui_events.h"
#include "scenes/scene_controller.h"

namespace Larkspur::Moonhollow {

using SceneControl::SceneController;

void MapEvents::OpenConfirmation(const std::string& sceneName, const engine::TextureRef& background) {
    isConfirmationOpen = true;
    _sceneName = sceneName;
    _background = background;
    if (auto* controller = SceneController::Instance()) controller->LoadUIScene(CONFIRMATION, &MapEvents::ShowConfirmation);
}

void MapEvents::ShowConfirmation() { OnShowConfirmation.Raise(_sceneName, _background); }

void MapEvents::HideConfirmation() {
    // The handlers are those listening now; they are called at once when the scene unloads.
    if (auto* controller = SceneController::Instance())
        controller->HideUIScreen(CONFIRMATION, [] { OnHideConfirmation.Raise(); });
    Events::UIEvents::Hide();
}

}  // namespace Larkspur::Moonhollow
