// moonhollow-shot SCENE OUT.png [WIDTHxHEIGHT] [--frames N] [--window]
//
// Loads a scene, runs a few frames and writes what was drawn to a PNG. Headless
// by default (software drawing, no display needed); --window opens a real window
// instead and keeps running until it is closed or N frames have passed, so the
// scene can be tried with the mouse, keyboard, touch and a gamepad. Either way
// the picture is drawn as the game draws it: a size of another shape than
// 16:9 gives the largest 16:9 picture inside it.
#include "app/game_window.h"
#include "app/launch.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "engine/platform/sdl_display.h"
#include "engine/platform/sdl_input.h"
#include "engine/runtime.h"
#include "engine/scene_shot.h"
#include "settings/reading_aids.h"

#include <SDL.h>

#include <charconv>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

constexpr int MAX_FRAMES = 100000;

int Usage() {
    std::fprintf(stderr, "usage: moonhollow-shot SCENE OUT.png [WIDTHxHEIGHT] [--frames N] [--window]\n");
    return 2;
}

bool ParseSize(std::string_view s, int& w, int& h) {
    auto x = s.find('x');
    if (x == std::string_view::npos) return false;
    auto a = std::from_chars(s.data(), s.data() + x, w);
    auto b = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
    return a.ec == std::errc() && b.ec == std::errc() && a.ptr == s.data() + x && b.ptr == s.data() + s.size() &&
           w > 0 && h > 0 && w <= 8192 && h <= 8192;
}

}  // namespace

int main(int argc, char** argv) {
    std::string scene, out;
    int width = 1920, height = 1080, frames = 5;
    bool window = false, sized = false, framesGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--window")
            window = true;
        else if (a == "--frames" && i + 1 < argc) {
            const char* end = argv[i + 1] + std::strlen(argv[i + 1]);
            auto r = std::from_chars(argv[i + 1], end, frames);
            // A whole number, all of it, and at most about half an hour of frames.
            if (r.ec != std::errc() || r.ptr != end || frames < 1 || frames > MAX_FRAMES) return Usage();
            framesGiven = true;
            ++i;
        } else if (scene.empty())
            scene = a;
        else if (out.empty())
            out = a;
        else if (!sized && ParseSize(a, width, height))
            sized = true;
        else
            return Usage();
    }
    if (scene.empty() || out.empty()) return Usage();
    if (window && !framesGiven) frames = 0;  // a window runs until it is closed unless told otherwise

    const std::filesystem::path assets = Larkspur::Moonhollow::App::FindAssetsRootOrExit(argv[0], "moonhollow-shot");
    if (!window) {
        engine::SceneShotOptions shot;
        shot.AssetsRoot = assets;
        shot.Scene = scene;
        shot.Width = width;
        shot.Height = height;
        shot.Frames = frames;
        shot.Look = Larkspur::Moonhollow::App::GameGraphicsOptions({});
        // The stored reading aids, as the game itself would draw the scene.
        shot.Prepare = [](engine::Runtime& runtime) { Larkspur::Moonhollow::Settings::ReadingAids::Apply(runtime); };
        engine::SurfacePtr pixels = engine::TakeSceneShot(shot);
        return pixels && engine::SavePng(pixels.get(), out) ? 0 : 1;
    }

    // A real window: the desktop display and input.
    engine::RuntimeOptions options;
    options.AssetsRoot = assets;
    engine::Runtime runtime(options, std::make_unique<engine::SdlDisplay>(), std::make_unique<engine::SdlInput>());
    Larkspur::Moonhollow::App::WindowRequest request;
    request.Width = width;
    request.Height = height;
    request.Title = "Moonhollow: " + scene;
    std::unique_ptr<engine::Graphics> graphics;
    try {
        graphics = Larkspur::Moonhollow::App::OpenGameWindow(runtime, request);
    } catch (const std::exception& e) {
        engine::log::Error("{}", e.what());
        return 1;
    }
    Larkspur::Moonhollow::Settings::ReadingAids::Apply(runtime);
    engine::AudioSystem audio(runtime, engine::CreateMixerDevice(assets));
    try {
        runtime.Scenes().LoadNow(scene);
    } catch (const std::exception& e) {
        engine::log::Error("Cannot load the scene {}: {}", scene, e.what());
        return 1;
    }
    if (frames == 0) {
        runtime.Run();  // until the window is closed
        runtime.Shutdown();
        return 0;
    }
    bool written = false;
    for (int frame = 0; frame < frames && !runtime.QuitRequested(); ++frame) {
        // The last frame is the one kept, read before it is shown.
        if (frame == frames - 1)
            graphics->GetRenderer().RequestFrame(
                [&](SDL_Surface* pixels) { written = pixels && engine::SavePng(pixels, out); });
        runtime.Step(1.0f / 60.0f);
        SDL_Delay(16);
    }
    runtime.Shutdown();
    if (!written) {
        engine::log::Error("No screenshot written to {}", out);
        return 1;
    }
    return 0;
}
