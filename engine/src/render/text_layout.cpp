/*
 * Lays out styled text as lines in a box and composites its glyphs onto a 32-bit surface.
 * LayOutText flattens the parsed spans into one list of items, breaks it into ranges, measures the
 * lines and places the glyphs once the total height is known. Item indices serve as character
 * numbers throughout, so a partial reveal names the same characters as the layout. TextLayoutCache
 * keeps finished layouts in order of use, and the raster functions draw from a layout without
 * breaking lines again.
 */
#include "engine/render/text_layout.h"

#include "engine/render/renderer.h"
#include "engine/render/rich_text.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

namespace {

// Face may be null; such an item keeps its index but has no width and gets no glyph.
struct Item {
    uint32_t Codepoint;
    Font* Face;
    Color Colour;
};

bool IsSpace(uint32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }
bool IsBreak(uint32_t cp) { return cp == '\n'; }

struct LineRange {
    size_t Begin, End;  // items [Begin, End); End excludes a trailing line break
    float Width;        // without trailing spaces
};

// previous is null at the start of a line, so kerning does not reach across lines; it is also left
// out between different faces. A tab is as wide as one space.
float AdvanceOf(const Item& item, const Item* previous) {
    if (!item.Face) return 0.0f;
    uint32_t cp = item.Codepoint == '\t' ? ' ' : item.Codepoint;
    float w = static_cast<float>(item.Face->Advance(cp));
    if (previous && previous->Face == item.Face) w += static_cast<float>(item.Face->Kerning(previous->Codepoint, cp));
    return w;
}

// Adds items until one would pass maxWidth, then ends the line after the latest space run, or
// right before that item if there is none. At 10 units per character and maxWidth 50, "aaa bbb"
// overflows at the second b (60), giving [0, 4) with width 30, then [4, 7).
std::vector<LineRange> BreakLines(const std::vector<Item>& items, float maxWidth, bool wrap) {
    std::vector<LineRange> lines;
    bool limit = wrap && maxWidth > 0.0f;
    size_t begin = 0;
    // The test includes items.size() so that empty text gives one empty line, and a final line
    // break is followed by one.
    while (begin <= items.size()) {
        float x = 0.0f, inkEnd = 0.0f;
        size_t i = begin, lastBreak = begin;  // lastBreak: first item after the latest space run
        float widthAtBreak = 0.0f;
        bool broke = false;
        for (; i < items.size(); ++i) {
            const Item& it = items[i];
            if (IsBreak(it.Codepoint)) break;
            float w = AdvanceOf(it, i > begin ? &items[i - 1] : nullptr);
            // Spaces are not tested against the limit and may hang past the edge; inkEnd stays
            // put, which keeps them out of the width.
            if (IsSpace(it.Codepoint)) {
                x += w;
                lastBreak = i + 1;
                widthAtBreak = inkEnd;
                continue;
            }
            // Requiring i > begin puts at least one item on each line; otherwise an item wider
            // than maxWidth would leave begin unchanged and loop forever.
            if (limit && x + w > maxWidth && i > begin) {
                if (lastBreak > begin) {
                    lines.push_back({begin, lastBreak, widthAtBreak});
                    begin = lastBreak;
                } else {
                    lines.push_back({begin, i, inkEnd});
                    begin = i;
                }
                broke = true;
                break;
            }
            x += w;
            inkEnd = x;
        }
        if (broke) continue;
        lines.push_back({begin, i, inkEnd});
        if (i >= items.size()) break;
        begin = i + 1;  // past the line break
    }
    return lines;
}

// Covers only part of the style, so styles that differ in colour alone share a hash and Get must
// compare the keys. Eviction recomputes the hash, so it may depend only on what an entry stores.
size_t KeyHash(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight) {
    size_t h = std::hash<std::string_view>{}(text);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b9 + (h << 6) + (h >> 2); };
    mix(std::hash<std::string>{}(style.Family));
    mix(std::hash<float>{}(style.Size));
    mix(std::hash<float>{}(boxWidth));
    mix(std::hash<float>{}(boxHeight));
    return h;
}

}  // namespace

// Width comes from the glyphs and height from the lines, so text made only of spaces has no width
// but keeps its height.
Rect TextLayout::Bounds() const {
    if (Lines.empty()) return {};
    float left = BoxWidth, right = 0.0f;
    for (auto& g : Glyphs) {
        left = std::min(left, g.X);
        right = std::max(right, g.X + static_cast<float>(g.Face ? g.Face->Advance(g.Codepoint) : 0));
    }
    if (Glyphs.empty()) left = right = 0.0f;
    return {left, Lines.front().Top, right - left, Lines.back().Top + Lines.back().Height - Lines.front().Top};
}

TextLayout LayOutText(FontLibrary& fonts, std::string_view text, const TextStyle& style, float boxWidth,
                      float boxHeight) {
    TextLayout layout;
    layout.BoxWidth = boxWidth;
    layout.BoxHeight = boxHeight;
    auto spans = ParseRichText(text, style.RichText);
    std::vector<Item> items;
    items.reserve(text.size());
    Font* baseFace =
        fonts.Get(style.Family, static_cast<int>(std::lround(style.Size)), MakeFontStyle(style.Bold, style.Italic));
    for (auto& span : spans) {
        // TagSizeScale affects only sizes from tags: at a scale of 2, a tag size of 12 asks for a
        // 24 font while style.Size stays as it is.
        float size = span.Size ? *span.Size * style.TagSizeScale : style.Size;
        Font* face = fonts.Get(style.Family, static_cast<int>(std::lround(size)),
                               MakeFontStyle(style.Bold || span.Bold, style.Italic || span.Italic));
        Color colour = span.Colour.value_or(style.Colour);
        for (size_t i = 0; i < span.Text.size();) {
            uint32_t cp = DecodeUtf8(span.Text, i);
            // Dropped before indices are given out, so a CRLF pair counts as one character.
            if (cp == '\r') continue;
            items.push_back({cp, face, colour});
        }
    }
    layout.CharCount = static_cast<int>(items.size());
    auto ranges = BreakLines(items, boxWidth, style.Wrap);

    // Vertical metrics per line; an empty line takes the element's own font.
    float y = 0.0f;
    for (auto& r : ranges) {
        int ascent = 0, descent = 0, skip = 0;
        for (size_t i = r.Begin; i < r.End; ++i)
            if (Font* f = items[i].Face) {
                ascent = std::max(ascent, f->Ascent());
                descent = std::min(descent, f->Descent());
                skip = std::max(skip, f->LineSkip());
            }
        if (skip == 0 && baseFace) {
            ascent = baseFace->Ascent();
            descent = baseFace->Descent();
            skip = baseFace->LineSkip();
        }
        TextLine line;
        line.Top = y;
        // Descent is negative below the baseline: ascent 12, descent -4 and skip 15 give 16 before
        // LineSpacing. The baseline is not scaled, so extra spacing falls below the text.
        line.Height = static_cast<float>(std::max(skip, ascent - descent)) * style.LineSpacing;
        line.Baseline = y + static_cast<float>(ascent);
        line.Width = r.Width;
        line.FirstChar = static_cast<int>(r.Begin);
        line.EndChar = static_cast<int>(r.End);
        layout.Lines.push_back(line);
        layout.Width = std::max(layout.Width, r.Width);
        y += line.Height;
    }
    layout.Height = y;

    // A box side of zero or less means the text's own size. It is written back because the raster
    // functions size their surface from the layout's box.
    float areaWidth = boxWidth > 0.0f ? boxWidth : layout.Width;
    float areaHeight = boxHeight > 0.0f ? boxHeight : layout.Height;
    if (layout.BoxWidth <= 0.0f) layout.BoxWidth = areaWidth;
    if (layout.BoxHeight <= 0.0f) layout.BoxHeight = areaHeight;
    // Negative when the text is taller than the area, which starts it above the box. Flooring
    // keeps the middle on a whole pixel: heights 100 and 33 give 33, not 33.5.
    float dy = 0.0f;
    if (style.Vertical == VerticalAlign::Middle)
        dy = std::floor((areaHeight - layout.Height) * 0.5f);
    else if (style.Vertical == VerticalAlign::Bottom)
        dy = areaHeight - layout.Height;

    layout.Glyphs.reserve(items.size());
    for (size_t li = 0; li < ranges.size(); ++li) {
        auto& r = ranges[li];
        auto& line = layout.Lines[li];
        line.Top += dy;
        line.Baseline += dy;
        float x = 0.0f;
        if (style.Horizontal == HorizontalAlign::Center)
            x = std::floor((areaWidth - r.Width) * 0.5f);
        else if (style.Horizontal == HorizontalAlign::Right)
            x = areaWidth - r.Width;
        for (size_t i = r.Begin; i < r.End; ++i) {
            const Item& it = items[i];
            if (!it.Face) continue;
            const Item* previous = i > r.Begin ? &items[i - 1] : nullptr;
            float advance = static_cast<float>(it.Face->Advance(it.Codepoint == '\t' ? ' ' : it.Codepoint));
            x += AdvanceOf(it, previous) - advance;  // the kerning with the previous glyph
            // Spaces move x but leave no glyph. Char is the item index, so it may skip numbers but
            // still rises through the list, as RevealTextSurface requires.
            if (!IsSpace(it.Codepoint))
                layout.Glyphs.push_back(
                    {it.Face, it.Codepoint, static_cast<int>(i), static_cast<int>(li), x, line.Baseline, it.Colour});
            x += advance;
        }
    }
    return layout;
}

// The returned pointer keeps its layout alive even after the entry is evicted.
std::shared_ptr<const TextLayout> TextLayoutCache::Get(std::string_view text, const TextStyle& style, float boxWidth,
                                                       float boxHeight) {
    size_t h = KeyHash(text, style, boxWidth, boxHeight);
    auto [first, last] = index_.equal_range(h);
    for (auto it = first; it != last; ++it) {
        auto e = it->second;
        if (e->Text == text && e->Style == style && e->BoxWidth == boxWidth && e->BoxHeight == boxHeight) {
            // Moves the entry to the front as the most recently used; splice keeps list iterators
            // valid, so index_ needs no update.
            entries_.splice(entries_.begin(), entries_, e);
            return e->Layout;
        }
    }
    auto layout = std::make_shared<const TextLayout>(LayOutText(fonts_, text, style, boxWidth, boxHeight));
    entries_.push_front({std::string(text), style, boxWidth, boxHeight, layout});
    index_.emplace(h, entries_.begin());
    // A miss adds one entry, so removing one is enough. Its index entry must go before pop_back,
    // and is matched by iterator because other entries may share the hash.
    if (entries_.size() > capacity_) {
        auto& old = entries_.back();
        auto [a, b] = index_.equal_range(KeyHash(old.Text, old.Style, old.BoxWidth, old.BoxHeight));
        for (auto it = a; it != b; ++it)
            if (it->second == std::prev(entries_.end())) {
                index_.erase(it);
                break;
            }
        entries_.pop_back();
    }
    return layout;
}

namespace {

// Composites the glyphs of characters [fromChar, toChar) over what `s` holds.
// Returns the box of the pixels it may have changed.
PixelRect DrawGlyphs(SDL_Surface* s, const TextLayout& layout, int fromChar, int toChar) {
    const int w = s->w, h = s->h;
    auto* pixels = static_cast<uint8_t*>(s->pixels);
    PixelRect drawn;
    for (auto& g : layout.Glyphs) {
        // A negative toChar means no upper end.
        if (g.Char < fromChar || (toChar >= 0 && g.Char >= toChar)) continue;
        const GlyphImage& img = g.Face->Image(g.Codepoint);
        if (img.Width == 0) continue;
        int ox = static_cast<int>(std::lround(g.X)) + img.Left;
        int oy = static_cast<int>(std::lround(g.Y)) + img.Top;
        drawn = drawn.Union(PixelRect{ox, oy, img.Width, img.Height}.Intersect({0, 0, w, h}));
        float cr = g.Colour.R, cg = g.Colour.G, cb = g.Colour.B, ca = g.Colour.A;
        // Starts inside the surface when the glyph begins outside it: with oy = -3, rows 0 to 2
        // are skipped and row 3 lands on surface row 0.
        for (int y = std::max(0, -oy); y < img.Height && oy + y < h; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(pixels + (oy + y) * s->pitch);
            const uint8_t* src = &img.Alpha[static_cast<size_t>(y) * img.Width];
            for (int x = std::max(0, -ox); x < img.Width && ox + x < w; ++x) {
                if (!src[x]) continue;
                // "Over" in straight alpha, so glyph edges keep their colour.
                float a = src[x] / 255.0f * ca;
                uint32_t d = row[ox + x];
                float da = (d >> 24) / 255.0f;
                float outA = a + da * (1.0f - a);
                // Happens when a fully transparent glyph colour meets an empty pixel; the
                // divisions below need a nonzero outA.
                if (outA <= 0.0f) continue;
                // Half coverage of an opaque colour over an empty pixel gives outA 0.5 and r = cr
                // * 0.5 / 0.5, the full glyph colour. Over an opaque pixel it gives outA 1 and an
                // even mix.
                float keep = da * (1.0f - a);
                float r = (cr * a + ((d >> 16) & 0xff) / 255.0f * keep) / outA;
                float gg = (cg * a + ((d >> 8) & 0xff) / 255.0f * keep) / outA;
                float b = (cb * a + (d & 0xff) / 255.0f * keep) / outA;
                auto byte = [](float v) {
                    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
                };
                row[ox + x] = (byte(outA) << 24) | (byte(r) << 16) | (byte(gg) << 8) | byte(b);
            }
        }
    }
    return drawn;
}

}  // namespace

// Returns null for a box without area or when SDL cannot create the surface. visibleChars also
// counts spaces and line breaks; a negative value draws everything.
SurfacePtr RasterizeTextSurface(const TextLayout& layout, int visibleChars) {
    int w = static_cast<int>(std::ceil(layout.BoxWidth)), h = static_cast<int>(std::ceil(layout.BoxHeight));
    if (w <= 0 || h <= 0) return nullptr;
    // The shifts in DrawGlyphs rely on this format, with alpha in the top byte, then red, green
    // and blue.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!s) return nullptr;
    // DrawGlyphs blends with what is there, so the surface must start out transparent.
    SDL_FillRect(s.get(), nullptr, 0);
    DrawGlyphs(s.get(), layout, 0, visibleChars);
    return s;
}

// Adds characters to a surface that already shows the earlier ones. A range must not be repeated:
// half coverage of an opaque colour drawn twice gives alpha 0.75. When the result is false,
// neither surface nor drawn has been changed.
bool RevealTextSurface(SDL_Surface* surface, const TextLayout& layout, int fromChar, int toChar, PixelRect* drawn) {
    if (!surface || fromChar < 0 || (toChar >= 0 && toChar < fromChar)) return false;
    if (surface->w != static_cast<int>(std::ceil(layout.BoxWidth)) ||
        surface->h != static_cast<int>(std::ceil(layout.BoxHeight)) ||
        surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    // Drawn out of order, a later glyph over an earlier one would composite differently.
    for (std::size_t i = 1; i < layout.Glyphs.size(); ++i)
        if (layout.Glyphs[i].Char < layout.Glyphs[i - 1].Char) return false;
    PixelRect area = DrawGlyphs(surface, layout, fromChar, toChar);
    if (drawn) *drawn = area;
    return true;
}

// Returns null without calling the renderer when there is no surface to upload, as with an empty
// box.
TextureRef RasterizeText(Renderer& renderer, const TextLayout& layout, int visibleChars) {
    SurfacePtr s = RasterizeTextSurface(layout, visibleChars);
    if (!s) return nullptr;
    return renderer.CreateTexture(s.get(), "text");
}

}  // namespace engine
