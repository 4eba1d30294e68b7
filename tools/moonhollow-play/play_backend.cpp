#include "play_backend.h"

#include "app/game_window.h"
#include "engine/audio/audio_source.h"
#include "engine/display.h"
#include "engine/graphics.h"
#include "engine/platform/sdl_display.h"
#include "engine/platform/sdl_input.h"
#include "engine/runtime.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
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

void PlayBackend::Touch(TouchPhase phase, engine::Vec2 windowPosition) {
    if (!window_) {
        // What the window's input layer makes of the first finger.
        if (phase != TouchPhase::Up) queued_->MovePointer(windowPosition);
        if (phase == TouchPhase::Down) queued_->PointerPress(windowPosition);
        if (phase == TouchPhase::Up) queued_->PointerRelease(windowPosition);
        return;
    }
    SDL_Window* window = graphics_->GetRenderer().Window();
    int w = 1, h = 1;
    SDL_GetWindowSize(window, &w, &h);
    // SDL gives a finger on a window with a renderer as a fraction of the
    // renderer's viewport (the picture inside any letterbox), in output pixels.
    float fx = windowPosition.X / float(std::max(w, 1)), fy = windowPosition.Y / float(std::max(h, 1));
    SDL_Renderer* sdl = graphics_->GetRenderer().Sdl();
    int ow = 0, oh = 0;
    SDL_Rect view{};
    if (sdl && SDL_GetRendererOutputSize(sdl, &ow, &oh) == 0 && ow > 0 && oh > 0) {
        SDL_RenderGetViewport(sdl, &view);
        if (view.w > 0 && view.h > 0) {
            fx = (windowPosition.X * float(ow) / float(std::max(w, 1)) - float(view.x)) / float(view.w);
            fy = (windowPosition.Y * float(oh) / float(std::max(h, 1)) - float(view.y)) / float(view.h);
        }
    }
    SDL_Event e{};
    e.type = phase == TouchPhase::Down ? SDL_FINGERDOWN : phase == TouchPhase::Up ? SDL_FINGERUP : SDL_FINGERMOTION;
    e.tfinger.timestamp = SDL_GetTicks();
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 1;
    e.tfinger.x = fx;
    e.tfinger.y = fy;
    e.tfinger.pressure = phase == TouchPhase::Up ? 0.0f : 1.0f;
    e.tfinger.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&e);
}

void PlayBackend::Wheel(engine::Vec2 steps) {
    if (!window_) {
        if (graphics_) graphics_->AddScroll(steps);
        return;
    }
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.timestamp = SDL_GetTicks();
    e.wheel.windowID = SDL_GetWindowID(graphics_->GetRenderer().Window());
    e.wheel.x = int(steps.X);
    e.wheel.y = int(steps.Y);
    e.wheel.preciseX = steps.X;
    e.wheel.preciseY = steps.Y;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
}

bool PlayBackend::Resize(int width, int height) {
    if (!window_) return false;
    SDL_SetWindowSize(graphics_->GetRenderer().Window(), width, height);
    return true;
}

void PlayBackend::RequestScreenDigest(std::function<void(std::uint64_t)> done) {
    if (!graphics_) return;
    graphics_->GetRenderer().RequestFrame([done = std::move(done)](SDL_Surface* pixels) {
        if (!pixels) return;
        // FNV-1a over whole 64-bit words of each row, the size first.
        std::uint64_t h = 14695981039346656037ull;
        const auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
        mix(std::uint64_t(pixels->w) << 32 | std::uint32_t(pixels->h));
        const auto* row = static_cast<const unsigned char*>(pixels->pixels);
        const std::size_t bytes = std::size_t(pixels->w) * pixels->format->BytesPerPixel;
        for (int y = 0; y < pixels->h; ++y, row += pixels->pitch) {
            std::size_t x = 0;
            for (; x + 8 <= bytes; x += 8) {
                std::uint64_t v;
                std::memcpy(&v, row + x, 8);
                mix(v);
            }
            for (; x < bytes; ++x) mix(row[x]);
        }
        done(h);
    });
}

}  // namespace Larkspur::Moonhollow::Play
