#pragma once
// The frame clock, advanced once per frame by the runtime.
#include <cstdint>

namespace engine {

class Time {
public:
    // Duration of the current frame, seconds.
    float DeltaTime() const { return deltaTime_; }
    // Game time: the sum of all frame durations so far, seconds.
    double GameTime() const { return gameTime_; }
    // Seconds since the active scene last changed (the current scene was loaded).
    float TimeSinceSceneLoad() const { return float(gameTime_ - sceneLoadTime_); }
    // Frames begun so far; the first frame is 1.
    std::int64_t FrameCount() const { return frameCount_; }

private:
    friend class Runtime;
    friend class SceneManager;
    void BeginFrame(float dt) {
        deltaTime_ = dt;
        gameTime_ += dt;
        ++frameCount_;
    }
    void MarkSceneLoaded() { sceneLoadTime_ = gameTime_; }

    float deltaTime_ = 0;
    double gameTime_ = 0;
    double sceneLoadTime_ = 0;
    std::int64_t frameCount_ = 0;
};

}  // namespace engine
