#include "settings/stored_window.h"

#include "settings/display_preferences.h"

#include <algorithm>

namespace Larkspur::Moonhollow::Settings {

WindowChoice StoredWindow(const engine::Resolution& desktop) {
    WindowChoice w;
    w.FullScreen = DisplayPreferences::FullScreen() > 0;
    const int width = DisplayPreferences::Width(), height = DisplayPreferences::Height();
    if (width > 0 && height > 0) w.Width = width, w.Height = height;
    // Full screen or not, never more than the desktop offers: a hand-edited 100000
    // would otherwise keep the window from opening at every start.
    if (desktop.Width > 0 && desktop.Height > 0) {
        w.Width = std::min(w.Width, desktop.Width);
        w.Height = std::min(w.Height, desktop.Height);
    }
    return w;
}

}  // namespace Larkspur::Moonhollow::Settings
