/*
 * Polls the window's placement each update and writes it to the preferences once it has held
 * still. A new placement waits in pending_ with the time it was first seen, and Store moves it to
 * stored_.
 */
#include "settings/window_memory.h"

#include "data/enums.h"
#include "engine/fields.h"
#include "engine/prefs.h"
#include "engine/runtime.h"
#include "engine/time.h"
#include "settings/stored_window.h"

namespace Larkspur::Moonhollow::Settings {

namespace {
const auto REGISTERED = engine::RegisterComponent<WindowMemory>("WindowMemory");
}  // namespace

void WindowMemory::OnStart() {
    const auto& display = GetRuntime().GetDisplay();
    // Starting in full screen leaves stored_ empty, so the first windowed placement counts as a
    // change.
    if (!display.FullScreen()) stored_ = display.WindowPlacement();
}

void WindowMemory::OnUpdate() {
    const auto& display = GetRuntime().GetDisplay();
    if (display.FullScreen()) return;  // the window's own size and place come back when it leaves full screen
    const auto now = display.WindowPlacement();
    if (!now) return;
    const double time = GetTime().GameTime();
    if (now == stored_) {
        pending_.reset();
        return;
    }
    // Every further change restarts the wait: if the last one is seen at 10.0 s, the first update
    // at or after 10.5 s stores it.
    if (now != pending_) {
        pending_ = now;
        pendingSince_ = time;
        return;
    }
    if (time - pendingSince_ >= SETTLE_SECONDS) Store(*now);
}

void WindowMemory::OnQuit() {
    if (pending_) Store(*pending_);
}

void WindowMemory::Store(const engine::DesktopRect& window) {
    auto& store = engine::PreferenceStore::Current();
    store.SetInt(Data::Name(Data::PlayerPrefKeys::Width), window.Width);
    store.SetInt(Data::Name(Data::PlayerPrefKeys::Height), window.Height);
    store.SetInt(WINDOW_X_KEY, window.X);
    store.SetInt(WINDOW_Y_KEY, window.Y);
    store.Save();
    stored_ = window;
    pending_.reset();
}

}  // namespace Larkspur::Moonhollow::Settings
