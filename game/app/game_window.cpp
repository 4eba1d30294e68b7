/*
 * Turns a window request into the engine's graphics options and opens the graphics with them. The
 * request is tried as it stands first; if that throws, an adjusted copy goes through the same
 * options function, so title, VSync, background and font are the same in both attempts.
 */
#include "app/game_window.h"

#include "engine/log.h"
#include "engine/runtime.h"

#include <exception>

namespace Larkspur::Moonhollow::App {

engine::GraphicsOptions GameGraphicsOptions(const WindowRequest& request) {
    engine::GraphicsOptions g;
    g.Window.Title = request.Title;
    g.Window.Width = request.Width;
    g.Window.Height = request.Height;
    g.Window.FullScreen = request.FullScreen;
    g.Window.X = request.X;
    g.Window.Y = request.Y;
    g.Window.Headless = request.Headless;
    g.Window.VSync = request.VSync;
    g.Window.AspectRatio = PICTURE_ASPECT;
    g.Background = {0.05f, 0.04f, 0.12f, 1};
    g.DefaultFont = "fonts/Andika-Regular";
    return g;
}

std::unique_ptr<engine::Graphics> OpenGameWindow(engine::Runtime& runtime, const WindowRequest& request) {
    try {
        return std::make_unique<engine::Graphics>(runtime, GameGraphicsOptions(request));
    } catch (const std::exception& e) {
        WindowRequest plain = request;
        plain.Width = 1280;
        plain.Height = 720;
        plain.FullScreen = false;
        plain.X.reset();
        plain.Y.reset();
        // A retry that would only repeat the failed attempt is pointless, so the original
        // exception goes on to the caller, as it does for a headless request. A 1920x1080 request
        // differs from the plain one and gets its second try.
        const bool same = plain.Width == request.Width && plain.Height == request.Height && !request.FullScreen &&
                          !request.X && !request.Y;
        if (same || request.Headless) throw;
        engine::log::Warning("Cannot open the game's window as stored ({}x{}{}): {}. Trying 1280x720 in a window.",
                             request.Width, request.Height, request.FullScreen ? ", full screen" : "", e.what());
        return std::make_unique<engine::Graphics>(runtime, GameGraphicsOptions(plain));
    }
}

}  // namespace Larkspur::Moonhollow::App
