#include "settings/stored_window.h"

#include "settings/display_preferences.h"

#include <algorithm>

namespace Larkspur::Moonhollow::Settings {

WindowChoice StoredWindow(const engine::Resolution& desktop) {
    WindowChoice w;
    w.FullScreen = DisplayPreferences::FullScreen() > 0;
    const int width = DisplayPreferences::Width(), height = DisplayPreferences::Height();
    if (width > 0 && height > 0) w.Width = width, w.Height = height;
    if (!w.FullScreen && desktop.Width > 0 && desktop.Height > 0) {
        w.Width = std::min(w.Width, desktop.Width);
        w.Height = std::min(w.Height, desktop.Height);
    }
    return w;
}

}  // namespace Larkspur::Moonhollow::Settings
