#pragma once
// How the player wants every interface text drawn, over each text's own
// settings: larger (a scale on every size), in another family (a font that is
// easier to read for them), or in high contrast (pure white or pure black ink
// on a solid plate). The graphics hold one look, so every canvas follows a
// change at once.
#include "engine/render/text_layout.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct TextLook {
    float Scale = 1.0f;
    std::string Family;  // empty: each text's own
    bool HighContrast = false;

    // Nothing to change: texts are drawn exactly as they were authored.
    bool Neutral() const { return Scale == 1.0f && Family.empty() && !HighContrast; }
    bool operator==(const TextLook&) const = default;
};

// Ink in high contrast: light colours become pure white, dark ones pure black (alpha kept).
Color HighContrastInk(Color ink);
// The solid plate behind high-contrast ink: near black behind white, near white behind black.
Color HighContrastPlate(Color ink);

// Lays `text` out in `style` (already at the look's size); while the result
// overflows its box it steps the size back down, to no less than `leastSize`,
// so a text that fitted its box unscaled still fits it scaled.
std::shared_ptr<const TextLayout> LayOutWithinBox(TextLayoutCache& layouts, std::string_view text, TextStyle style,
                                                  float leastSize, float boxWidth, float boxHeight);

}  // namespace engine
