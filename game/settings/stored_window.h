#pragma once
// The window the game opens with, from the stored preferences: the stored
// size, place on the desktop and full-screen state, so a size or full screen
// chosen in the settings, with F11 / Alt+Return or by dragging the window's
// edges comes back at the next start.
#include "engine/display.h"

#include <optional>
#include <vector>

namespace Larkspur::Moonhollow::Settings {

// The window's place on the desktop, kept beside the size ("Width", "Height").
inline constexpr const char* WINDOW_X_KEY = "WindowX";
inline constexpr const char* WINDOW_Y_KEY = "WindowY";

struct WindowChoice {
    int Width = 1280;
    int Height = 720;
    bool FullScreen = false;
    // Where the window opens; none: centred.
    std::optional<int> X, Y;
};

// Never larger than the desktop, full screen or not (a larger full-screen size
// can't be had, and asking for it keeps the window from opening); a size that
// is not usable gives 1280x720. The stored place is kept only where the
// window's top edge then lies on one of `screens` far enough to be grabbed (a
// screen unplugged since, or a hand-edited place, opens it centred), and never
// for full screen.
WindowChoice StoredWindow(const engine::Resolution& desktop, const std::vector<engine::DesktopRect>& screens = {});

}  // namespace Larkspur::Moonhollow::Settings
