/*
 * Fades the screen by moving the opacity of a canvas group a little each frame in a coroutine.
 * OnCreate finds or adds that group and makes it opaque; Fade does the same lookup itself if it is
 * called earlier. While a fade runs, the group blocks raycasts and isFading_ is true, and both are
 * cleared just before the coroutine returns.
 */
#include "scenes/scene_fader.h"

#include "events/motion.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Larkspur::SceneControl {

namespace {

const auto REGISTERED =
    engine::RegisterComponent<SceneFader>("SceneFader").Field("fadeDuration", &SceneFader::fadeDuration);

// The tolerance grows with the values: about 0.000001 near 1. The tiny floor keeps it above zero,
// so that 0 compared with 0 still passes the strict test.
bool Approximately(float a, float b) {
    float tolerance =
        std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(a - b) < tolerance;
}

// Returns the target itself on the last step, so the opacity can't overshoot: 0.95 towards 1 by
// 0.1 gives 1, not 1.05.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + std::copysign(maxDelta, target - current);
}

}  // namespace

void SceneFader::TakeGroup() {
    auto* group = GetComponent<engine::CanvasGroup>();
    faderGroup_ = group ? group : &Object().AddComponent<engine::CanvasGroup>();
}

void SceneFader::OnCreate() {
    TakeGroup();
    faderGroup_->Alpha = 1.0f;  // the game starts behind the overlay; the first fade-in reveals it
}

engine::Task SceneFader::Fade(float finalAlpha) {
    if (!faderGroup_) {
        engine::log::Warning("The scene fader was asked to fade before its creation step ran.");
        TakeGroup();
    }
    isFading_ = true;
    faderGroup_->BlocksRaycasts = true;
    if (Events::ReduceMotion()) faderGroup_->Alpha = finalAlpha;  // no fade for the player who asked for none
    // Taken once from the starting distance, so a partial fade also lasts fadeDuration: 0.5 to 1
    // in 2 seconds moves 0.25 a second. With reduced motion the distance is already 0 and the loop
    // returns on its first check, without waiting a frame.
    float speed = std::fabs(faderGroup_->Alpha - finalAlpha) / fadeDuration;
    for (;;) {
        if (Approximately(faderGroup_->Alpha, finalAlpha)) {
            faderGroup_->Alpha = finalAlpha;  // no float dust left on the overlay
            faderGroup_->BlocksRaycasts = false;
            isFading_ = false;
            co_return;
        }
        faderGroup_->Alpha = MoveTowards(faderGroup_->Alpha, finalAlpha, speed * GetTime().DeltaTime());
        co_await engine::NextFrame();
    }
}

}  // namespace Larkspur::SceneControl
