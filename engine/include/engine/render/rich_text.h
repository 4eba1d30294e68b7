#pragma once
// Rich-text markup: <b>, <i>, <color=#rrggbb> or <color=name>, <size=N>, each
// closed by its own end tag (</b>, </i>, </color>, </size>). Tags nest; an end tag
// closes the innermost open tag of its kind. Anything that is not one of these
// tags, an unknown tag or a stray "<", is shown as written.
#include "engine/render/geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextSpan {
    std::string Text;  // UTF-8, tags removed
    bool Bold = false;
    bool Italic = false;
    std::optional<Color> Colour;  // none: the element's colour
    std::optional<float> Size;    // none: the element's size
};

// Splits marked-up text into spans of one style each. With richText false the
// whole text is one plain span.
std::vector<TextSpan> ParseRichText(std::string_view text, bool richText = true);

// The text with the recognised tags removed.
std::string StripRichText(std::string_view text);

// Decodes one UTF-8 code point at i, advancing i; malformed bytes read as U+FFFD.
uint32_t DecodeUtf8(std::string_view s, size_t& i);
// Number of code points.
size_t CountUtf8(std::string_view s);

}  // namespace engine
