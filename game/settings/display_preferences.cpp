/*
 * Reads and writes the display settings by named key in the current preference store, with no copy
 * kept here. Width, height and full screen fall back to the running display while nothing is
 * stored. The setters change the store but don't call Save, so a caller that wants the value kept
 * at once must do that itself.
 */
#include "settings/display_preferences.h"

#include "engine/display.h"
#include "engine/prefs.h"
#include "engine/runtime.h"

namespace Larkspur::Moonhollow::Settings {

namespace {

using Data::PlayerPrefKeys;

engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }

// Null outside a running game (tools, some tests): the screen defaults are then 0.
engine::Display* CurrentDisplay() {
    // The runtime is asked for on each call, so the pointer is used at once and not held beyond
    // it.
    auto* runtime = engine::Runtime::Current();
    return runtime ? &runtime->GetDisplay() : nullptr;
}

}  // namespace

int DisplayPreferences::Width() {
    auto* display = CurrentDisplay();
    return Store().GetInt(Data::Name(PlayerPrefKeys::Width), display ? display->CurrentResolution().Width : 0);
}
void DisplayPreferences::SetWidth(int value) { Store().SetInt(Data::Name(PlayerPrefKeys::Width), value); }

int DisplayPreferences::Height() {
    auto* display = CurrentDisplay();
    return Store().GetInt(Data::Name(PlayerPrefKeys::Height), display ? display->CurrentResolution().Height : 0);
}
void DisplayPreferences::SetHeight(int value) { Store().SetInt(Data::Name(PlayerPrefKeys::Height), value); }

int DisplayPreferences::FullScreen() {
    auto* display = CurrentDisplay();
    // The condition groups as (display && display->FullScreen()) ? 1 : 0, so without a display the
    // default is windowed.
    return Store().GetInt(Data::Name(PlayerPrefKeys::FullScreen), display && display->FullScreen() ? 1 : 0);
}
void DisplayPreferences::SetFullScreen(int value) {
    // Without a display the switch is skipped but the preference is still stored.
    if (auto* display = CurrentDisplay()) display->SetFullScreen(value > 0);
    Store().SetInt(Data::Name(PlayerPrefKeys::FullScreen), value);
}

float DisplayPreferences::TextDelay() {
    // The settings offer 0 to 1; a hand-edited 1000 would never finish a line, and a
    // delay too short to see (1e-30) means "at once".
    float delay =
        Store().GetFloatInRange(Data::Name(PlayerPrefKeys::TextDelay), DEFAULT_TEXT_DELAY, 0.0f, MAX_TEXT_DELAY);
    // A stored 0.0005 becomes 0, while 0.001 is kept, as the comparison is strict.
    return delay < MIN_TEXT_DELAY ? 0.0f : delay;
}
void DisplayPreferences::SetTextDelay(float value) { Store().SetFloat(Data::Name(PlayerPrefKeys::TextDelay), value); }

int DisplayPreferences::FontSize() { return Store().GetInt(Data::Name(PlayerPrefKeys::FontSize), DEFAULT_FONT_SIZE); }
void DisplayPreferences::SetFontSize(int value) { Store().SetInt(Data::Name(PlayerPrefKeys::FontSize), value); }

}  // namespace Larkspur::Moonhollow::Settings
