#pragma once
// Lays out (rich) text in a box: line breaks, alignment, per-glyph positions,
// and a character index per glyph that counts the shown characters (tags
// skipped), so a typewriter can reveal text step by step with a count.
// All lengths are device pixels.
#include "engine/render/font.h"
#include "engine/render/geometry.h"
#include "engine/render/texture.h"

#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Renderer;

enum class HorizontalAlign : uint8_t { Left, Center, Right };
enum class VerticalAlign : uint8_t { Top, Middle, Bottom };

struct TextStyle {
    std::string Family;  // empty: the library's default
    float Size = 24.0f;  // pixels
    Color Colour = WHITE;
    bool Bold = false;
    bool Italic = false;
    HorizontalAlign Horizontal = HorizontalAlign::Left;
    VerticalAlign Vertical = VerticalAlign::Top;
    bool Wrap = true;
    bool RichText = true;
    float LineSpacing = 1.0f;   // times each line's natural height
    float TagSizeScale = 1.0f;  // pixels per unit of a <size=N> tag (the element's scale)

    bool operator==(const TextStyle&) const = default;
};

struct LaidOutGlyph {
    Font* Face = nullptr;
    uint32_t Codepoint = 0;
    int Char = 0;  // index among the shown characters
    int Line = 0;
    float X = 0.0f;  // pen position on the baseline, relative to the box
    float Y = 0.0f;
    Color Colour;
};

struct TextLine {
    float Top = 0.0f;
    float Height = 0.0f;
    float Baseline = 0.0f;
    float Width = 0.0f;
    int FirstChar = 0;  // shown characters on the line: [FirstChar, EndChar)
    int EndChar = 0;
};

struct TextLayout {
    std::vector<LaidOutGlyph> Glyphs;  // drawable glyphs only (no spaces or breaks)
    std::vector<TextLine> Lines;
    int CharCount = 0;    // shown characters, spaces and line breaks included
    float Width = 0.0f;   // of the widest line
    float Height = 0.0f;  // of all lines
    float BoxWidth = 0.0f;
    float BoxHeight = 0.0f;
    Rect Bounds() const;  // the inked area's box relative to the layout box, roughly
};

// Breaks and places text in a box of the given size. A width of 0 or less means
// no limit; a word longer than a whole line is broken between characters.
TextLayout LayOutText(FontLibrary& fonts, std::string_view text, const TextStyle& style, float boxWidth,
                      float boxHeight);

// Keeps recent layouts so that texts which do not change are not laid out again.
class TextLayoutCache {
public:
    TextLayoutCache(FontLibrary& fonts, size_t capacity = 512) : fonts_(fonts), capacity_(capacity) {}
    std::shared_ptr<const TextLayout> Get(std::string_view text, const TextStyle& style, float boxWidth,
                                          float boxHeight);
    size_t Size() const { return entries_.size(); }
    FontLibrary& Fonts() { return fonts_; }

private:
    struct Entry {
        std::string Text;
        TextStyle Style;
        float BoxWidth, BoxHeight;
        std::shared_ptr<const TextLayout> Layout;
    };
    FontLibrary& fonts_;
    size_t capacity_;
    std::list<Entry> entries_;  // most recent first
    std::unordered_multimap<size_t, std::list<Entry>::iterator> index_;
};

// Draws the first visibleChars characters of a layout (all for a negative
// count) into a texture the size of the layout box, tinted by nothing: colours
// come from the layout. Returns nullptr for an empty box.
TextureRef RasterizeText(Renderer& renderer, const TextLayout& layout, int visibleChars = -1);
// The same into a CPU image (ARGB, straight alpha).
SurfacePtr RasterizeTextSurface(const TextLayout& layout, int visibleChars = -1);
// Adds characters [fromChar, toChar) (to the end for a negative toChar) to an
// image made by RasterizeTextSurface for fromChar characters of the same
// layout. For a layout whose glyphs run in character order the result is the
// image RasterizeTextSurface makes for toChar: a line being typed grows
// without drawing its start again. False (nothing drawn) otherwise. `drawn`, when
// given, gets the box of the pixels that may have changed (empty: none).
bool RevealTextSurface(SDL_Surface* surface, const TextLayout& layout, int fromChar, int toChar,
                       PixelRect* drawn = nullptr);

}  // namespace engine
