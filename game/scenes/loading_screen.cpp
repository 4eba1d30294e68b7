/*
 * Keeps the overlay object active while a scene operation runs. Show takes the operation and
 * blocks its activation, OnUpdate adds up frame time and lifts the block, and Hide switches the
 * object off and lets go of the operation.
 */
#include "scenes/loading_screen.h"

#include "engine/fields.h"
#include "engine/time.h"

namespace Larkspur::LoadingScene {

namespace {
const auto REGISTERED =
    Utils::Singleton<LoadingScreen>::RegisterFields(engine::RegisterComponent<LoadingScreen>("LoadingScreen"))
        .Field("loadingText", &LoadingScreen::loadingText);
}

void LoadingScreen::OnCreate() {
    Singleton::OnCreate();
    Hide();
}

void LoadingScreen::Show(engine::SceneOperation loadingOperation) {
    Object().SetActive(true);
    currentLoadingOperation_ = std::move(loadingOperation);
    currentLoadingOperation_.SetAllowSceneActivation(false);
    timeElapsed_ = 0;
    isLoading_ = true;
    if (loadingText) loadingText->StartTyping();
}

void LoadingScreen::OnUpdate() {
    if (!currentLoadingOperation_) return;
    if (currentLoadingOperation_.IsDone()) {
        Hide();
        return;
    }
    timeElapsed_ += GetTime().DeltaTime();
    // The comparison is strict: at exactly 1.0 s the scene is still held back.
    if (timeElapsed_ > MIN_TIME_TO_SHOW) currentLoadingOperation_.SetAllowSceneActivation(true);
}

void LoadingScreen::Hide() {
    if (loadingText) loadingText->StopTyping();
    Object().SetActive(false);
    // An empty operation is what OnUpdate takes as nothing to watch.
    currentLoadingOperation_ = engine::SceneOperation();
    isLoading_ = false;
}

}  // namespace Larkspur::LoadingScene
