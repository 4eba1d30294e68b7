#include "play_backend.h"

#include "app/game_window.h"
#include "engine/audio/audio_source.h"
#include "engine/display.h"
#include "engine/graphics.h"
#include "engine/platform/sdl_display.h"
#include "engine/platform/sdl_input.h"
#include "engine/runtime.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Larkspur::Moonhollow::Play {

PlayBackend::PlayBackend(const BackendOptions& options) : window_(options.Window) {
    engine::RuntimeOptions ro;
    ro.AssetsRoot = options.AssetsRoot;
    ro.FixedFrameDuration = FRAME;
    App::WindowRequest request;
    request.Width = options.Width;
    request.Height = options.Height;
    request.Headless = !window_;
    // Frames go out as fast as they are drawn: the run is paced by the fixed clock, not the display.
    request.VSync = false;

    if (window_) {
        ownQueue_ = std::make_unique<engine::ScriptedInput>();
        queued_ = ownQueue_.get();
        runtime_ = std::make_unique<engine::Runtime>(ro, std::make_unique<engine::SdlDisplay>(),
                                                     std::make_unique<engine::SdlInput>());
    } else {
        auto display = std::make_unique<engine::HeadlessDisplay>();
        display->SetResolution(options.Width, options.Height, false);
        auto input = std::make_unique<engine::ScriptedInput>();
        queued_ = input.get();
        runtime_ = std::make_unique<engine::Runtime>(ro, std::move(display), std::move(input));
    }
    // One seed for every run, headless or in a window: drifting clouds and other
    // chance in the scenes come out the same, so runs and their pictures compare.
    runtime_->GetRandom().SetSeed(RANDOM_SEED);
    if (window_ || options.Draw)
        graphics_ = std::make_unique<engine::Graphics>(*runtime_, App::GameGraphicsOptions(request));
    audio_ = engine::AudioSystem::Recording(*runtime_);
}

PlayBackend::~PlayBackend() {
    runtime_->Shutdown();
    audio_.reset();
    graphics_.reset();
    runtime_.reset();
    // The window's video driver opened connections (X, D-Bus) that only SDL_Quit closes.
    if (window_) SDL_Quit();
}

engine::Vec2 PlayBackend::ToInput(engine::Vec2 pixels) const {
    return graphics_ ? graphics_->PixelsToInput(pixels) : pixels;
}

void PlayBackend::Step() {
    if (window_) {
        // Through SDL's queue, so the window's input layer reads it as from a keyboard and mouse.
        std::vector<engine::InputEvent> events;
        queued_->Poll(events);
        const Uint32 windowId = SDL_GetWindowID(graphics_->GetRenderer().Window());
        for (const auto& e : events) engine::PushSdlEvent(e, windowId);
    }
    runtime_->Step(FRAME);
}

}  // namespace Larkspur::Moonhollow::Play
