/*
 * Connects the reading aid rows to their preferences and to the look of the running game. A change
 * is stored first, then saved, and then applied, because ReadingAids::Apply builds the look by
 * reading the preferences back. Labels and notes are refreshed from the same stored state, and
 * ReadingLook applies it once at creation.
 */
#include "settings/reading_aid_controls.h"

#include "engine/fields.h"
#include "engine/prefs.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "events/audio_events.h"
#include "settings/reading_aids.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Larkspur::Moonhollow::Settings {

namespace {

// The buttons are inherited, so their member pointers have the base class's type; the casts turn
// them into pointers to members of TextScaleControl.
const auto TEXT_SCALE =
    engine::RegisterComponent<TextScaleControl>("TextScaleControl")
        .Field("Label", &TextScaleControl::Label)
        .Field("UpButton", static_cast<engine::Handle<engine::Button> TextScaleControl::*>(&TextScaleControl::UpButton))
        .Field("DownButton",
               static_cast<engine::Handle<engine::Button> TextScaleControl::*>(&TextScaleControl::DownButton));
const auto AID_TOGGLE = engine::RegisterComponent<ReadingAidToggle>("ReadingAidToggle")
                            .Field("toggle", &ReadingAidToggle::toggle)
                            .Field("Note", &ReadingAidToggle::Note)
                            .Field("Preference", &ReadingAidToggle::Preference);
const auto LOOK = engine::RegisterComponent<ReadingLook>("ReadingLook");

void SaveAndApply(engine::Runtime& runtime) {
    // Kept at once, not only at exit: a crash must not undo the player's choice.
    engine::PreferenceStore::Current().Save();
    ReadingAids::Apply(runtime);
}

}  // namespace

// TextScaleControl

void TextScaleControl::OnStart() { UpdateLabel(); }

void TextScaleControl::Step(int by) {
    const auto& scales = ReadingAids::TEXT_SCALES;
    // Exact float comparison works here because TextScale returns an element of this same array,
    // so the search finds it.
    const auto at = std::find(scales.begin(), scales.end(), ReadingAids::TextScale()) - scales.begin();
    // The ends hold instead of wrapping: from 1.75 at index 3, a step up gives 4, clamped back to
    // 3. The scale is still stored and the click still plays.
    const auto next = std::clamp<std::ptrdiff_t>(at + by, 0, std::ptrdiff_t(scales.size()) - 1);
    ReadingAids::SetTextScale(scales[std::size_t(next)]);
    SaveAndApply(GetRuntime());
    UpdateLabel();
    Events::AudioEvents::Click();
}

void TextScaleControl::Up() { Step(1); }
void TextScaleControl::Down() { Step(-1); }

void TextScaleControl::UpdateLabel() {
    // Rounded rather than cut off, so a product just under a whole number can't show one percent
    // too little.
    if (Label) Label->SetText(fmt::format("{}%", int(std::lround(ReadingAids::TextScale() * 100))));
}

// ReadingAidToggle

void ReadingAidToggle::OnStart() {
    if (toggle) toggle->SetIsOnWithoutNotify(engine::PreferenceStore::Current().GetInt(Preference, 0) != 0);
    UpdateNote();
    // Listening starts after the stored state is shown, so showing it saves nothing.
    Subscribe(&toggle, &engine::Toggle::OnValueChanged, this, &ReadingAidToggle::Changed);
}

void ReadingAidToggle::Changed(bool on) {
    engine::PreferenceStore::Current().SetInt(Preference, on ? 1 : 0);
    SaveAndApply(GetRuntime());
    UpdateNote();
    // Raised after the new value is stored, so a listener that reads SelfVoicing gets the same
    // answer as the event's argument.
    if (Preference == ReadingAids::SELF_VOICING_PREF) ReadingAids::OnSelfVoicingChanged.Raise(on);
    Events::AudioEvents::Click();
}

void ReadingAidToggle::UpdateNote() {
    if (!Note) return;
    // Depends on the font file and not on the switch, so the note shows even while the font is
    // turned off.
    const bool missingFont = Preference == ReadingAids::DYSLEXIA_FONT_PREF && !ReadingAids::DyslexiaFontInstalled();
    Note->SetText(missingFont ? "not installed" : "");
}

// ReadingLook

void ReadingLook::OnCreate() { ReadingAids::Apply(GetRuntime()); }

}  // namespace Larkspur::Moonhollow::Settings
