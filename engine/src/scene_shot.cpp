/*
 * Runs a scene without a window for a given number of steps of 1/60 second and returns a copy of
 * the last frame's pixels, or null when an exception ends the run.
 */
#include "engine/scene_shot.h"

#include "engine/audio/audio_source.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "engine/runtime.h"

#include <SDL.h>

namespace engine {

SurfacePtr TakeSceneShot(const SceneShotOptions& options) {
    RuntimeOptions ro;
    ro.AssetsRoot = options.AssetsRoot;
    ro.FixedFrameDuration = 1.0f / 60.0f;
    auto display = std::make_unique<HeadlessDisplay>();
    display->SetResolution(options.Width, options.Height, false);
    Runtime runtime(ro, std::move(display), std::make_unique<ScriptedInput>());
    GraphicsOptions g;
    if (options.Look)
        g = *options.Look;
    else
        g.DefaultFont = options.DefaultFont;
    // Set after the look is copied in, so that a look's own window settings cannot change the size
    // of the shot.
    g.Window.Headless = true;
    g.Window.Width = options.Width;
    g.Window.Height = options.Height;
    SurfacePtr shot;
    try {
        Graphics graphics(runtime, g);
        auto audio = AudioSystem::Recording(runtime);
        runtime.Scenes().LoadNow(options.Scene);
        if (options.Prepare) options.Prepare(runtime);
        for (int frame = 0; frame < options.Frames; ++frame) {
            // Asked for just before the last step: with 30 frames, ahead of frame 29. With no
            // frames nothing is asked for and the result is null.
            if (frame == options.Frames - 1)
                graphics.GetRenderer().RequestFrame([&](SDL_Surface* pixels) {
                    if (pixels) shot.reset(SDL_DuplicateSurface(pixels));
                });
            runtime.Step(1.0f / 60.0f);
        }
        runtime.Shutdown();
    } catch (const std::exception& e) {
        log::Error("Cannot show the scene {}: {}", options.Scene, e.what());
        return nullptr;
    }
    return shot;
}

}  // namespace engine
