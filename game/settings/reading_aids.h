#pragma once
// The reading aids the player can turn on: a larger text scale (over the font
// size setting, for every text: story, choices, menus, history), high-contrast
// text, a dyslexia-friendly font and self-voicing. Each is a preference read on
// every call; Apply hands the text look to the running game's graphics.
#include "engine/event.h"
#include "engine/render/text_look.h"

#include <array>
#include <filesystem>

namespace engine {
class Runtime;
}

namespace Larkspur::Moonhollow::Settings {

class ReadingAids {
public:
    ReadingAids() = delete;

    static constexpr const char* TEXT_SCALE_PREF = "TextScale";
    static constexpr const char* HIGH_CONTRAST_PREF = "HighContrast";
    static constexpr const char* DYSLEXIA_FONT_PREF = "DyslexiaFont";
    static constexpr const char* SELF_VOICING_PREF = "SelfVoicing";
    // The scales offered, smallest first.
    static constexpr std::array<float, 4> TEXT_SCALES{1.0f, 1.25f, 1.5f, 1.75f};
    // Debian's fonts-opendyslexic; read from the system, not shipped with the game.
    static constexpr const char* DYSLEXIA_FONT_FILE = "/usr/share/fonts/opentype/opendyslexic/OpenDyslexic-Regular.otf";

    // The stored scale, brought to the nearest offered one.
    static float TextScale();
    static void SetTextScale(float value);
    static bool HighContrast();
    static void SetHighContrast(bool on);
    static bool DyslexiaFont();
    static void SetDyslexiaFont(bool on);
    static bool SelfVoicing();
    static void SetSelfVoicing(bool on);

    static bool DyslexiaFontInstalled(const std::filesystem::path& file = DYSLEXIA_FONT_FILE);
    // The look the preferences ask for. A dyslexia font that is not installed
    // leaves each text its own font, and the log says so.
    static engine::TextLook Look(const std::filesystem::path& fontFile = DYSLEXIA_FONT_FILE);
    // Gives the look to the runtime's graphics (none: nothing to do).
    static void Apply(engine::Runtime& runtime);

    // Raised when self-voicing is switched on or off from the settings.
    static inline engine::Event<bool> OnSelfVoicingChanged;
};

}  // namespace Larkspur::Moonhollow::Settings
