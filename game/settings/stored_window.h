#pragma once
// The window the game opens with, from the stored preferences: the stored
// size and full-screen state, so a size or full screen chosen in the settings
// or with F11 / Alt+Return comes back at the next start.
#include "engine/display.h"

namespace Larkspur::Moonhollow::Settings {

struct WindowChoice {
    int Width = 1280;
    int Height = 720;
    bool FullScreen = false;
};

// Never larger than the desktop, full screen or not (a larger full-screen size
// can't be had, and asking for it keeps the window from opening); a size that
// is not usable gives 1280x720.
WindowChoice StoredWindow(const engine::Resolution& desktop);

}  // namespace Larkspur::Moonhollow::Settings
