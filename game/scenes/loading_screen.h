#pragma once
// The overlay shown while a content scene loads. It holds back the activation of
// the loaded scene until it has been up for more than MIN_TIME_TO_SHOW seconds,
// so a fast load never flashes the overlay.
#include "engine/handle.h"
#include "engine/scene.h"
#include "events/singleton.h"
#include "scenes/loading_text.h"

#include <string_view>

namespace Larkspur::LoadingScene {

class LoadingScreen : public Utils::Singleton<LoadingScreen> {
public:
    static constexpr float MIN_TIME_TO_SHOW = 1.0f;

    engine::Handle<LoadingText> loadingText;

    void Show(engine::SceneOperation loadingOperation);
    void Hide();

    bool isLoading() const { return isLoading_; }
    float timeElapsed() const { return timeElapsed_; }
    const engine::SceneOperation& currentLoadingOperation() const { return currentLoadingOperation_; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::SceneOperation currentLoadingOperation_;
    bool isLoading_ = false;
    float timeElapsed_ = 0;
};

}  // namespace Larkspur::LoadingScene
