/*
 * Measures and renders single code points with SDL_ttf and remembers what it finds. FontLibrary
 * resolves a family name to a file, then keeps one Font for each combination of file, pixel size
 * and style; the Font caches advances, kerning pairs and alpha images as they are asked for.
 * SDL_ttf runs from the library's constructor to its destructor, so a Font must be closed within
 * that span. The caches are filled without a lock, so a library and its fonts belong to one thread
 * at a time.
 */
#include "engine/render/font.h"

#include "engine/log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace engine {

namespace {

// The row is picked by the numeric value of FontStyle, so the two must keep the same order. Within
// a row the first suffix whose file exists and opens wins.
constexpr std::array<std::array<std::string_view, 3>, 4> STYLE_SUFFIXES = {{
    {"", "", ""},
    {"-Bold", "Bold", "-bold"},
    {"-Italic", "-Oblique", "Italic"},
    {"-BoldItalic", "-BoldOblique", "BoldItalic"},
}};

constexpr std::array<std::string_view, 2> FONT_EXTENSIONS = {".ttf", ".otf"};

}  // namespace

std::filesystem::path SystemFallbackFont() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

// Takes over the handle, which the destructor closes. It must not be null, as it is read at once.
Font::Font(TTF_Font* font, int pixelSize) : font_(font), pixelSize_(pixelSize) {
    ascent_ = TTF_FontAscent(font_);
    descent_ = TTF_FontDescent(font_);
    lineSkip_ = TTF_FontLineSkip(font_);
    kerning_ = TTF_GetFontKerning(font_) != 0;
    // -1 means not measured yet, which lets a real advance of 0 be cached too.
    asciiAdvance_.fill(-1);
}

Font::~Font() { TTF_CloseFont(font_); }

// Code points below 128 use a flat array, the rest a map. A glyph that cannot be measured gets 0,
// and that answer is cached as well.
int Font::Advance(uint32_t cp) {
    if (cp < 128 && asciiAdvance_[cp] >= 0) return asciiAdvance_[cp];
    if (cp >= 128)
        if (auto it = advance_.find(cp); it != advance_.end()) return it->second;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font_, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
    if (cp < 128)
        asciiAdvance_[cp] = static_cast<int16_t>(advance);
    else
        advance_[cp] = advance;
    return advance;
}

// A previous of 0 means there is no glyph before this one, as at the start of a line.
int Font::Kerning(uint32_t previous, uint32_t cp) {
    if (!kerning_ || previous == 0) return 0;
    // The order of the pair counts: A (65) before V (86) gives 65 << 32 | 86, a different key from
    // V before A.
    uint64_t key = (static_cast<uint64_t>(previous) << 32) | cp;
    auto [it, fresh] = kerningPairs_.try_emplace(key, 0);
    if (fresh) it->second = TTF_GetFontKerningSizeGlyphs32(font_, previous, cp);
    return it->second;
}

// The image sits behind a pointer in the cache, so the returned reference survives later
// insertions. An empty image is stored before rendering, so a failed or blank glyph is not
// rendered again.
const GlyphImage& Font::Image(uint32_t cp) {
    auto& slot = images_[cp];
    if (slot) return *slot;
    slot = std::make_unique<GlyphImage>();
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font_, cp, SDL_Color{255, 255, 255, 255});
    if (!rendered) return *slot;
    // Blended glyphs normally come as ARGB already: read them as they are.
    const bool argb = rendered->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(rendered);
    // Either the rendered surface itself passes to s, or s holds a converted copy and the original
    // has to be freed by hand.
    SurfacePtr s(argb ? rendered : SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) SDL_FreeSurface(rendered);
    if (!s) return *slot;
    // The rendered line starts at the pen, or left of it when the glyph
    // overhangs to the left; its top is one ascent above the baseline.
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(font_, cp, &minx, &maxx, &miny, &maxy, &advance);
    // With minx = -2 the surface begins 2 pixels left of the pen; with minx = 3 it begins at the
    // pen and the gap is blank columns, which the inked box then skips.
    int originX = std::min(0, minx);
    int originY = -ascent_;
    // Keep only the inked box.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    auto alphaAt = [&](int x, int y) {
        // Rows are pitch bytes apart, which may be more than four times the width, so the step is
        // made in bytes before the cast.
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        return static_cast<uint8_t>(row[x] >> 24);
    };
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (alphaAt(x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return *slot;  // blank, like a space
    slot->Left = originX + x0;
    slot->Top = originY + y0;
    // Both ends are inked columns, hence the 1: x0 = 2 and x1 = 6 make 5 columns.
    slot->Width = x1 - x0 + 1;
    slot->Height = y1 - y0 + 1;
    slot->Alpha.resize(static_cast<size_t>(slot->Width) * slot->Height);
    for (int y = 0; y < slot->Height; ++y)
        for (int x = 0; x < slot->Width; ++x) slot->Alpha[y * slot->Width + x] = alphaAt(x0 + x, y0 + y);
    return *slot;
}

FontLibrary::FontLibrary(std::filesystem::path assetRoot) : root_(std::move(assetRoot)) {
    if (TTF_Init() != 0) log::Error("Cannot start the font system: {}", TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Closing a font needs SDL_ttf still running. Left to the member destructors, the fonts would
    // be closed after TTF_Quit.
    fonts_.clear();
    TTF_Quit();
}

// Looks under the asset root before the path as given, trying .ttf before .otf in each place;
// returns an empty path when nothing fits. The extension is appended, not replaced, so a dot
// inside a name survives.
std::filesystem::path FontLibrary::ResolveFamily(std::string_view family) const {
    std::error_code ec;
    std::filesystem::path p(family);
    // A complete path to an existing file wins over a file of the same name under the asset root.
    if (p.has_extension() && std::filesystem::is_regular_file(p, ec)) return p;
    for (auto base : {root_ / p, p}) {
        if (base.has_extension() && std::filesystem::is_regular_file(base, ec)) return base;
        for (auto ext : FONT_EXTENSIONS) {
            auto f = base;
            f += ext;
            if (std::filesystem::is_regular_file(f, ec)) return f;
        }
    }
    return {};
}

// The file found is cached under the requested name, fallback included, so a font file added later
// is not noticed for that name. Null when the chosen file cannot be opened.
Font* FontLibrary::Get(std::string_view family, int pixelSize, FontStyle style) {
    pixelSize = std::clamp(pixelSize, 1, 1024);
    std::string key(family.empty() ? std::string_view(defaultFamily_) : family);
    auto it = families_.find(key);
    if (it == families_.end()) {
        auto file = ResolveFamily(key);
        if (file.empty() && key != defaultFamily_) {
            if (std::find(warned_.begin(), warned_.end(), key) == warned_.end()) {
                log::Warning("No font named {}; using the default font", key);
                warned_.push_back(key);
            }
            file = ResolveFamily(defaultFamily_);
        }
        if (file.empty()) file = SystemFallbackFont();
        it = families_.emplace(key, file).first;
    }
    return Open(it->second, pixelSize, style);
}

// Prefers a separate file for the style, used as it is; failing that, opens the regular file and
// lets SDL_ttf imitate the style.
Font* FontLibrary::Open(const std::filesystem::path& regular, int pixelSize, FontStyle style) {
    auto key = std::make_tuple(regular.string(), pixelSize, style);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    TTF_Font* font = nullptr;
    if (style != FontStyle::Regular) {
        std::error_code ec;
        // "Name-Regular.ttf" has its faces at "Name-Bold.ttf", ...
        std::string base = regular.stem().string();
        // "Sans-Regular" becomes "Sans", so bold is sought at "Sans-Bold". A stem that is nothing
        // but the suffix stays whole.
        if (base.size() > 8 && base.substr(base.size() - 8) == "-Regular") base.resize(base.size() - 8);
        auto stem = regular.parent_path() / base;
        for (auto suffix : STYLE_SUFFIXES[static_cast<int>(style)]) {
            auto f = stem;
            f += suffix;
            f += regular.extension();
            if (std::filesystem::is_regular_file(f, ec) && (font = TTF_OpenFont(f.string().c_str(), pixelSize))) break;
        }
    }
    if (!font) {
        font = TTF_OpenFont(regular.string().c_str(), pixelSize);
        if (!font) {
            auto name = regular.string();
            if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
                log::Error("Cannot open the font {}: {}", name, TTF_GetError());
                warned_.push_back(name);
            }
            // The null is cached, so later calls return at the lookup above without trying the
            // file again.
            fonts_[key] = nullptr;
            return nullptr;
        }
        int synth = (style == FontStyle::Bold || style == FontStyle::BoldItalic ? TTF_STYLE_BOLD : 0) |
                    (style == FontStyle::Italic || style == FontStyle::BoldItalic ? TTF_STYLE_ITALIC : 0);
        TTF_SetFontStyle(font, synth);
    }
    auto& slot = fonts_[key];
    slot = std::make_unique<Font>(font, pixelSize);
    return slot.get();
}

}  // namespace engine
