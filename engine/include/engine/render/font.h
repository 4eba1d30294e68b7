#pragma once
// TTF fonts through SDL_ttf. A family is named by asset path ("fonts/DejaVuSans"
// -> assets/fonts/DejaVuSans.ttf) or by a font file; its bold and italic faces are
// the files beside it ending in -Bold, -Italic or -Oblique, -BoldItalic or
// -BoldOblique, and are synthesised from the regular face when there are none.
#include "engine/render/texture.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontStyle : uint8_t { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

constexpr FontStyle MakeFontStyle(bool bold, bool italic) {
    return static_cast<FontStyle>((bold ? 1 : 0) | (italic ? 2 : 0));
}

// A glyph's coverage bitmap, positioned relative to the pen on the baseline.
struct GlyphImage {
    int Left = 0;  // bitmap x relative to the pen
    int Top = 0;   // bitmap y relative to the baseline (negative: above it)
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Alpha;
};

// One face at one pixel size, with its glyph metrics and bitmaps cached.
class Font {
public:
    Font(TTF_Font* font, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int PixelSize() const { return pixelSize_; }
    int Ascent() const { return ascent_; }
    int Descent() const { return descent_; }  // negative: below the baseline
    int LineSkip() const { return lineSkip_; }
    bool HasKerning() const { return kerning_; }

    int Advance(uint32_t codepoint);
    int Kerning(uint32_t previous, uint32_t codepoint);
    const GlyphImage& Image(uint32_t codepoint);
    TTF_Font* Handle() const { return font_; }

private:
    TTF_Font* font_;
    int pixelSize_;
    int ascent_ = 0;
    int descent_ = 0;
    int lineSkip_ = 0;
    bool kerning_ = false;
    std::array<int16_t, 128> asciiAdvance_;
    std::unordered_map<uint32_t, int> advance_;
    std::unordered_map<uint64_t, int> kerningPairs_;
    std::unordered_map<uint32_t, std::unique_ptr<GlyphImage>> images_;
};

class FontLibrary {
public:
    explicit FontLibrary(std::filesystem::path assetRoot);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The family used when a text names none, or names one that cannot be found.
    void SetDefaultFamily(std::string family) { defaultFamily_ = std::move(family); }
    const std::string& DefaultFamily() const { return defaultFamily_; }

    // A face, opened once and kept; nullptr (with one warning) when neither the
    // family nor the default can be opened.
    Font* Get(std::string_view family, int pixelSize, FontStyle style);

private:
    std::filesystem::path ResolveFamily(std::string_view family) const;
    Font* Open(const std::filesystem::path& regular, int pixelSize, FontStyle style);

    std::filesystem::path root_;
    std::string defaultFamily_;
    std::map<std::tuple<std::string, int, FontStyle>, std::unique_ptr<Font>> fonts_;
    std::unordered_map<std::string, std::filesystem::path> families_;
    std::vector<std::string> warned_;
};

// The font file used when nothing else is configured (a Debian system font).
std::filesystem::path SystemFallbackFont();

}  // namespace engine
