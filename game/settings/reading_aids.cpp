/*
 * Keeps the reading aids as preferences and combines them into one text look. Look reads the
 * scale, contrast and font choice afresh, and Apply passes the result to the runtime's graphics.
 * The setters change the store alone: a new look appears when Apply is called after them.
 * Self-voicing has a flag here but is no part of the look.
 */
#include "settings/reading_aids.h"

#include "engine/graphics.h"
#include "engine/log.h"
#include "engine/prefs.h"

#include <cmath>
#include <system_error>

namespace Larkspur::Moonhollow::Settings {

namespace {

engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }

bool GetFlag(const char* key) { return Store().GetInt(key, 0) != 0; }
void SetFlag(const char* key, bool on) { Store().SetInt(key, on ? 1 : 0); }

}  // namespace

float ReadingAids::TextScale() {
    const float stored = Store().GetFloatInRange(TEXT_SCALE_PREF, 1.0f, TEXT_SCALES.front(), TEXT_SCALES.back());
    float nearest = TEXT_SCALES.front();
    // A stored 1.4 gives 1.5. The strict comparison leaves a tie with the smaller scale: 1.375
    // lies halfway between 1.25 and 1.5 and gives 1.25.
    for (float scale : TEXT_SCALES)
        if (std::fabs(scale - stored) < std::fabs(nearest - stored)) nearest = scale;
    return nearest;
}
// Stored as given; TextScale does the rounding when it reads.
void ReadingAids::SetTextScale(float value) { Store().SetFloat(TEXT_SCALE_PREF, value); }

bool ReadingAids::HighContrast() { return GetFlag(HIGH_CONTRAST_PREF); }
void ReadingAids::SetHighContrast(bool on) { SetFlag(HIGH_CONTRAST_PREF, on); }
bool ReadingAids::DyslexiaFont() { return GetFlag(DYSLEXIA_FONT_PREF); }
void ReadingAids::SetDyslexiaFont(bool on) { SetFlag(DYSLEXIA_FONT_PREF, on); }
bool ReadingAids::SelfVoicing() { return GetFlag(SELF_VOICING_PREF); }
void ReadingAids::SetSelfVoicing(bool on) { SetFlag(SELF_VOICING_PREF, on); }

bool ReadingAids::DyslexiaFontInstalled(const std::filesystem::path& file) {
    // With an error code, a path that can't be examined counts as not installed instead of
    // throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

engine::TextLook ReadingAids::Look(const std::filesystem::path& fontFile) {
    engine::TextLook look;
    look.Scale = TextScale();
    look.HighContrast = HighContrast();
    if (DyslexiaFont()) {
        if (DyslexiaFontInstalled(fontFile)) {
            // Set only when the file is there; otherwise Family keeps its default, and the scale
            // and contrast still take effect.
            look.Family = fontFile.string();
        } else {
            engine::log::Warning(
                "The dyslexia-friendly font is not installed ({} is missing; Debian: fonts-opendyslexic); "
                "texts keep their own fonts",
                fontFile.string());
        }
    }
    return look;
}

void ReadingAids::Apply(engine::Runtime& runtime) {
    if (auto* graphics = engine::Graphics::For(runtime)) graphics->SetTextLook(Look());
}

}  // namespace Larkspur::Moonhollow::Settings
