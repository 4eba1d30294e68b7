/*
 * Runs a Runtime with scripted input and a headless display, stepping it by one fixed duration per
 * frame only when the caller asks.
 */
#include "engine/headless.h"

#include <cmath>

namespace engine {

HeadlessRunner::HeadlessRunner(HeadlessOptions options) : options_(std::move(options)) {
    auto input = std::make_unique<ScriptedInput>();
    auto display = std::make_unique<HeadlessDisplay>();
    // Taken before the moves below hand both objects to the runtime; the raw pointers last only as
    // long as it keeps them.
    input_ = input.get();
    display_ = display.get();
    RuntimeOptions ro;
    ro.AssetsRoot = options_.AssetsRoot;
    ro.FixedFrameDuration = options_.FrameDuration;
    runtime_ = std::make_unique<Runtime>(ro, std::move(display), std::move(input));
}

HeadlessRunner::~HeadlessRunner() { runtime_.reset(); }

void HeadlessRunner::AdvanceFrames(int count) {
    for (int i = 0; i < count; ++i) runtime_->Step(options_.FrameDuration);
}

void HeadlessRunner::AdvanceSeconds(double seconds) {
    // Whole frames; a hair of slack so 0.4 s at 1/60 s is 24 frames, not 25.
    int frames = int(std::ceil(seconds / options_.FrameDuration - 1e-6));
    AdvanceFrames(frames);
}

bool HeadlessRunner::AdvanceUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        AdvanceFrames(1);
    }
    // The last step may have met the condition, and with maxFrames 0 this is the one check made.
    return condition();
}

GameObject* HeadlessRunner::Find(std::string_view path) const {
    GameObject* found = nullptr;
    runtime_->Scenes().ForEachScene([&](Scene& s) {
        // Keeps the first match in scene order.
        if (!found) found = s.Find(path);
    });
    return found;
}

}  // namespace engine
