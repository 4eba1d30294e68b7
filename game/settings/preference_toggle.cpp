/*
 * Shows a stored preference in a check box and writes it back when the player changes it. OnStart
 * sets the box without notifying, then starts listening; after that, OnEnable and OnDisable add
 * and remove the listener.
 */
#include "settings/preference_toggle.h"

#include "engine/fields.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/ui/selectable.h"
#include "events/audio_events.h"

namespace Larkspur::Moonhollow::Settings {

namespace {
const auto REGISTERED = engine::RegisterComponent<PreferenceToggle>("PreferenceToggle")
                            .Field("toggle", &PreferenceToggle::toggle)
                            .Field("Preference", &PreferenceToggle::Preference)
                            .Field("DefaultOn", &PreferenceToggle::DefaultOn);
}

bool PreferenceToggle::StoredOn() const {
    return engine::PreferenceStore::Current().GetInt(Preference, DefaultOn ? 1 : 0) != 0;
}

void PreferenceToggle::OnStart() {
    if (Preference.empty()) engine::log::Error("The switch {} names no preference.", Object().Name());
    if (toggle) toggle->SetIsOnWithoutNotify(StoredOn());
    started_ = true;
    // Added here because OnEnable skips it until started_ is set. The active check leaves a
    // disabled component without a listener until it is next enabled.
    if (toggle && IsActiveAndEnabled()) toggle->OnValueChanged.Add(this, &PreferenceToggle::Changed);
}

void PreferenceToggle::OnEnable() {
    if (started_ && toggle) toggle->OnValueChanged.Add(this, &PreferenceToggle::Changed);
}

void PreferenceToggle::OnDisable() {
    if (toggle) toggle->OnValueChanged.Remove(this, &PreferenceToggle::Changed);
}

void PreferenceToggle::Changed(bool on) {
    // Without a key there is nowhere to store the choice, so the change is ignored without a click
    // sound.
    if (Preference.empty()) return;
    auto& store = engine::PreferenceStore::Current();
    store.SetInt(Preference, on ? 1 : 0);
    Events::AudioEvents::Click();
    store.Save();  // kept at once, not only at exit
}

}  // namespace Larkspur::Moonhollow::Settings
