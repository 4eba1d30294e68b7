/*
 * Compares the display's full-screen state with the last one seen on each update, and stores and
 * saves the preference when they differ. OnStart takes the first reading, so the state at launch
 * doesn't count as a change.
 */
#include "settings/full_screen_memory.h"

#include "data/enums.h"
#include "engine/fields.h"
#include "engine/prefs.h"
#include "engine/runtime.h"

namespace Larkspur::Moonhollow::Settings {

namespace {
const auto REGISTERED = engine::RegisterComponent<FullScreenMemory>("FullScreenMemory");
}  // namespace

void FullScreenMemory::OnStart() { fullScreen_ = GetRuntime().GetDisplay().FullScreen(); }

void FullScreenMemory::OnUpdate() {
    const bool now = GetRuntime().GetDisplay().FullScreen();
    if (now == fullScreen_) return;
    fullScreen_ = now;
    auto& store = engine::PreferenceStore::Current();
    store.SetInt(Data::Name(Data::PlayerPrefKeys::FullScreen), now ? 1 : 0);
    store.Save();
}

}  // namespace Larkspur::Moonhollow::Settings
