/*
 * Turns show and hide requests for the character choice, settings and load screens into calls on
 * the scene controller, passing each class's own SCENE name. The controller is looked up again on
 * each call, so no pointer to it is kept here.
 */
#include "scenes/screen_openers.h"

#include "saves/save_load_events.h"
#include "events/story_events.h"
#include "events/ui_events.h"
#include "scenes/scene_controller.h"

namespace Larkspur::Events {

using SceneControl::SceneController;

void LoadScreen(const std::string& scene) {
    if (auto* controller = SceneController::Instance()) controller->LoadUIScene(scene, nullptr);
}

void HideScreen(const std::string& scene) {
    if (auto* controller = SceneController::Instance()) controller->HideUIScreen(scene, nullptr);
}

void ChooseCharacterEvents::Show() { LoadScreen(SCENE); }
void ChooseCharacterEvents::Hide() { HideScreen(SCENE); }

void SettingsEvents::Show() { LoadScreen(SCENE); }
void SettingsEvents::Hide() { HideScreen(SCENE); }

void SaveLoadEvents::ShowLoadScreen() { LoadScreen(SCENE); }
void SaveLoadEvents::HideLoadScreen() { HideScreen(SCENE); }

}  // namespace Larkspur::Events
