#pragma once
// Where the QA player plays. Headless: the game draws (when asked to) into a
// surface in memory and input goes straight into the input layer. In a window:
// SDL's display, window renderer and input, and what the player does is put on
// SDL's event queue as the keyboard and mouse would put it. Either way the
// clock is fixed-step, the player queues its input on a ScriptedInput, and
// that input arrives at the start of the next frame.
#include "engine/input.h"
#include "engine/math.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace engine {
class AudioSystem;
class Graphics;
class Runtime;
}  // namespace engine

namespace Larkspur::Moonhollow::Play {

struct BackendOptions {
    std::filesystem::path AssetsRoot = "assets";
    int Width = 1280, Height = 720;
    bool Window = false;
    // Headless only: draw every frame (for screenshots). A window always draws.
    bool Draw = false;
};

class PlayBackend {
public:
    // Every frame is this long in game time, however long it takes to run.
    static constexpr float FRAME = 1.0f / 60.0f;
    static constexpr std::uint64_t RANDOM_SEED = 20261226;  // the runtime's random numbers, the same every run

    // Throws std::runtime_error when a window is asked for and none can be opened.
    explicit PlayBackend(const BackendOptions& options);
    ~PlayBackend();
    PlayBackend(const PlayBackend&) = delete;
    PlayBackend& operator=(const PlayBackend&) = delete;

    engine::Runtime& Runtime() { return *runtime_; }
    // Null when nothing draws.
    engine::Graphics* Graphics() { return graphics_.get(); }
    // The sound the game would make, recorded rather than played.
    engine::AudioSystem& Audio() { return *audio_; }
    // What the player does; it happens in the next frame.
    engine::ScriptedInput& Input() { return *queued_; }
    bool Windowed() const { return window_; }

    // Window coordinates of a point in drawing pixels (they differ on a high-DPI screen).
    engine::Vec2 ToInput(engine::Vec2 pixels) const;

    // Delivers what was queued for this frame, then runs the frame.
    void Step();

    // Input the scripted queue has no words for. In a window each goes on SDL's
    // queue as the device would put it; headless, it arrives as the input layer
    // reads that device: a finger as the pointer, the wheel as scroll.
    enum class TouchPhase { Down, Move, Up };
    void Touch(TouchPhase phase, engine::Vec2 windowPosition);
    void Wheel(engine::Vec2 steps);
    // A window only (headless the surface keeps its size): false when none was made.
    bool Resize(int width, int height);
    // A digest of the pixels of the frame drawn at the end of the next Step; needs drawing.
    void RequestScreenDigest(std::function<void(std::uint64_t)> done);

private:
    bool window_;
    std::unique_ptr<engine::ScriptedInput> ownQueue_;  // in a window; headless the runtime owns it
    engine::ScriptedInput* queued_ = nullptr;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<engine::Graphics> graphics_;
    std::unique_ptr<engine::AudioSystem> audio_;
};

}  // namespace Larkspur::Moonhollow::Play
