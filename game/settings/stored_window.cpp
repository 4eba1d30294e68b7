#include "settings/stored_window.h"

#include "data/enums.h"
#include "engine/prefs.h"

#include <algorithm>

namespace Larkspur::Moonhollow::Settings {

namespace {

// How much of the window's top edge must be on a screen for the player to reach it.
constexpr int GRAB_WIDTH = 100, GRAB_HEIGHT = 40;

bool ReachableOn(const engine::DesktopRect& screen, long long x, long long y, int width) {
    const long long left = std::max<long long>(x, screen.X);
    const long long right = std::min<long long>(x + width, static_cast<long long>(screen.X) + screen.Width);
    const long long top = y, lowestTop = static_cast<long long>(screen.Y) + screen.Height - GRAB_HEIGHT;
    return right - left >= std::min(GRAB_WIDTH, width) && top >= screen.Y && top <= lowestTop;
}

}  // namespace

WindowChoice StoredWindow(const engine::Resolution& desktop, const std::vector<engine::DesktopRect>& screens) {
    const auto& store = engine::PreferenceStore::Current();
    WindowChoice w;
    w.FullScreen = store.GetInt(Data::Name(Data::PlayerPrefKeys::FullScreen), 0) > 0;
    const int width = store.GetInt(Data::Name(Data::PlayerPrefKeys::Width), 0);
    const int height = store.GetInt(Data::Name(Data::PlayerPrefKeys::Height), 0);
    if (width > 0 && height > 0) w.Width = width, w.Height = height;
    // Full screen or not, never more than the desktop offers: a hand-edited 100000
    // would otherwise keep the window from opening at every start.
    if (desktop.Width > 0 && desktop.Height > 0) {
        w.Width = std::min(w.Width, desktop.Width);
        w.Height = std::min(w.Height, desktop.Height);
    }
    if (w.FullScreen || !store.HasKey(WINDOW_X_KEY) || !store.HasKey(WINDOW_Y_KEY)) return w;
    const int x = store.GetInt(WINDOW_X_KEY), y = store.GetInt(WINDOW_Y_KEY);
    if (std::any_of(screens.begin(), screens.end(),
                    [&](const engine::DesktopRect& s) { return ReachableOn(s, x, y, w.Width); })) {
        w.X = x;
        w.Y = y;
    }
    return w;
}

}  // namespace Larkspur::Moonhollow::Settings
