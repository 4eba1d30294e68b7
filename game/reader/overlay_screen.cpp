/*
 * Stateless helpers that bring a UI scene up and take it down. Since nothing remembers how a
 * screen was opened, Close needs the same `overStory` as Open, or the story stays paused.
 */
#include "reader/overlay_screen.h"

#include "events/audio_events.h"
#include "events/story_events.h"
#include "events/ui_events.h"
#include "scenes/scene_controller.h"

namespace Larkspur::Moonhollow::OverlayScreen {

using namespace Events;

void Open(const std::string& scene, bool overStory) {
    AudioEvents::Click();
    if (overStory) {
        StoryEvents::Pause();
        UIEvents::HideSidebar();
    }
    if (auto* controller = SceneControl::SceneController::Instance()) controller->LoadUIScene(scene, nullptr);
}

void Close(const std::string& scene, bool overStory) {
    AudioEvents::Click();
    if (auto* controller = SceneControl::SceneController::Instance()) controller->HideUIScreen(scene, nullptr);
    // The sidebar is back before the story runs on.
    if (overStory) {
        UIEvents::ShowSidebar();
        StoryEvents::UnPause();
    }
}

}  // namespace Larkspur::Moonhollow::OverlayScreen
