#include "engine/render/text_look.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Luminance(Color c) { return 0.2126f * c.R + 0.7152f * c.G + 0.0722f * c.B; }

bool Overflows(const TextLayout& layout, const TextStyle& style, float boxWidth, float boxHeight) {
    // Half a pixel of slack: rounding alone must not shrink a text.
    if (boxHeight > 0 && layout.Height > boxHeight + 0.5f) return true;
    return !style.Wrap && boxWidth > 0 && layout.Width > boxWidth + 0.5f;
}

}  // namespace

Color HighContrastInk(Color ink) {
    const float v = Luminance(ink) >= 0.45f ? 1.0f : 0.0f;
    return {v, v, v, ink.A};
}

Color HighContrastPlate(Color ink) {
    return Luminance(ink) >= 0.45f ? Color{0.0f, 0.0f, 0.0f, 0.88f} : Color{1.0f, 1.0f, 1.0f, 0.92f};
}

std::shared_ptr<const TextLayout> LayOutWithinBox(TextLayoutCache& layouts, std::string_view text, TextStyle style,
                                                  float leastSize, float boxWidth, float boxHeight) {
    auto layout = layouts.Get(text, style, boxWidth, boxHeight);
    leastSize = std::max(1.0f, std::round(leastSize));
    // A tenth smaller each step: a handful of layouts, once per change of the text or its box.
    while (style.Size > leastSize && Overflows(*layout, style, boxWidth, boxHeight)) {
        style.Size = std::max(leastSize, std::min(style.Size - 1.0f, std::round(style.Size * 0.9f)));
        layout = layouts.Get(text, style, boxWidth, boxHeight);
    }
    return layout;
}

}  // namespace engine
