#pragma once
// A runtime for tests: fixed frame duration, scripted input, headless display,
// and a capture of the log.
//
//   engine::HeadlessRunner run({.AssetsRoot = dir});
//   run.Scenes().LoadNow("Room");
//   run.Input().Release(engine::Key::Space);
//   run.AdvanceSeconds(0.4);
//   EXPECT_TRUE(run.Log().Contains(engine::LogLevel::Info, "..."));
#include "engine/log.h"
#include "engine/runtime.h"

#include <filesystem>
#include <string_view>

namespace engine {

struct HeadlessOptions {
    std::filesystem::path AssetsRoot = "assets";
    float FrameDuration = 1.0f / 60.0f;
};

class HeadlessRunner {
public:
    explicit HeadlessRunner(HeadlessOptions options = {});
    ~HeadlessRunner();

    Runtime& GetRuntime() { return *runtime_; }
    SceneManager& Scenes() { return runtime_->Scenes(); }
    ScriptedInput& Input() { return *input_; }
    HeadlessDisplay& Display() { return *display_; }
    LogCapture& Log() { return log_; }
    const Time& GetTime() const { return runtime_->GetTime(); }
    float FrameDuration() const { return options_.FrameDuration; }

    void AdvanceFrames(int count = 1);
    // Runs as many whole frames as it takes for game time to move on by `seconds`.
    void AdvanceSeconds(double seconds);
    // Runs frames until `condition` holds or `maxFrames` ran; returns whether it held.
    bool AdvanceUntil(const std::function<bool()>& condition, int maxFrames = 10000);

    // An object by "Path/In/Scene" in the first loaded scene (or the persistent holder)
    // that has it.
    GameObject* Find(std::string_view path) const;

private:
    HeadlessOptions options_;
    LogCapture log_;
    ScriptedInput* input_;
    HeadlessDisplay* display_;
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace engine
