/*
 * Lays out text with a system font and checks lines, glyph positions and character indices, then
 * draws the layouts to surfaces and looks at the ink. Widths are given as multiples of measured
 * glyph advances, so the tests do not depend on which font the system supplies. Character indices
 * count the visible text with its spaces and line breaks but without tags, and drawing uses the
 * same indices to show a part of the text.
 */
#include "engine/render/text_layout.h"

#include "engine/log.h"
#include "render_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    // The asset folder does not exist on purpose: fonts come from the default family, which is set
    // to the fallback font of the system.
    TextLayoutTest() : fonts_("/nonexistent") { fonts_.SetDefaultFamily(SystemFallbackFont().string()); }

    TextLayout Lay(std::string_view text, float w = 0, float h = 0) { return LayOutText(fonts_, text, style_, w, h); }
    // Measures at size 24, regular. The widths built from it match the layout as long as a default
    // TextStyle uses the same size and face.
    float Advance(uint32_t cp) { return static_cast<float>(fonts_.Get("", 24, FontStyle::Regular)->Advance(cp)); }

    FontLibrary fonts_;
    TextStyle style_;
};

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheWidth) {
    float word = Advance('m') * 3;
    // Room for two words, the space between them and one spare unit. The eleven characters split
    // into 0..7 and 8..10, with EndChar one past the last.
    auto layout = Lay("mmm mmm mmm", word * 2 + Advance(' ') + 1);
    ASSERT_EQ(layout.Lines.size(), 2u);
    EXPECT_EQ(layout.Lines[0].FirstChar, 0);
    EXPECT_EQ(layout.Lines[0].EndChar, 8);  // the space after the second word stays on the first line
    EXPECT_EQ(layout.Lines[1].FirstChar, 8);
    // The space at the end of the line belongs to it but is left out of its width; counted in, it
    // would exceed this limit.
    EXPECT_LE(layout.Lines[0].Width, word * 2 + Advance(' ') + 1);
    EXPECT_EQ(layout.CharCount, 11);
    EXPECT_EQ(layout.Glyphs.size(), 9u);
}

TEST_F(TextLayoutTest, BreaksAWordLongerThanTheLine) {
    auto layout = Lay("mmmmmmmmmm", Advance('m') * 4 + 1);
    ASSERT_EQ(layout.Lines.size(), 3u);
    // Four letters fit on a line, so the ten split into 4, 4 and 2.
    EXPECT_EQ(layout.Lines[0].EndChar, 4);
    EXPECT_EQ(layout.Lines[2].EndChar, 10);
}

TEST_F(TextLayoutTest, NoWrapKeepsOneLine) {
    style_.Wrap = false;
    auto layout = Lay("mmm mmm mmm", Advance('m') * 2);
    EXPECT_EQ(layout.Lines.size(), 1u);
    EXPECT_GT(layout.Width, Advance('m') * 2);
}

TEST_F(TextLayoutTest, LineBreaksMakeLinesAndCountAsCharacters) {
    auto layout = Lay("a\n\nb");
    ASSERT_EQ(layout.Lines.size(), 3u);
    // Both line breaks take an index, 1 and 2, which puts "b" at 3 although it is the second
    // glyph. The empty line between them keeps a height, and the third line starts below it.
    EXPECT_EQ(layout.CharCount, 4);
    EXPECT_GT(layout.Lines[1].Height, 0.0f);
    EXPECT_FLOAT_EQ(layout.Lines[2].Top, layout.Lines[0].Height + layout.Lines[1].Height);
    ASSERT_EQ(layout.Glyphs.size(), 2u);
    EXPECT_EQ(layout.Glyphs[1].Char, 3);
    EXPECT_EQ(layout.Glyphs[1].Line, 2);
}

TEST_F(TextLayoutTest, CharacterIndicesSkipTags) {
    auto layout = Lay("<b>ab</b> <color=red>c</color>");
    EXPECT_EQ(layout.CharCount, 4);
    ASSERT_EQ(layout.Glyphs.size(), 3u);
    EXPECT_EQ(layout.Glyphs[0].Char, 0);
    // The visible text is "ab c". The space has index 2 but no glyph, so the third glyph is
    // character 3.
    EXPECT_EQ(layout.Glyphs[2].Char, 3);
    EXPECT_EQ(layout.Glyphs[2].Colour, (Color{1, 0, 0, 1}));
    EXPECT_NE(layout.Glyphs[0].Face, layout.Glyphs[2].Face);  // bold face for "ab"
}

TEST_F(TextLayoutTest, SizeTagRaisesTheLine) {
    auto small = Lay("x");
    auto big = Lay("x<size=48>y</size>");
    EXPECT_GT(big.Lines[0].Height, small.Lines[0].Height * 1.5f);
    EXPECT_GT(big.Lines[0].Baseline, small.Lines[0].Baseline);
}

struct AlignCase {
    HorizontalAlign H;
    VerticalAlign V;
    float ExpectX;  // as a fraction of the free width
    float ExpectY;  // as a fraction of the free height
};

class TextAlignment : public TextLayoutTest, public testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignment, PlacesTheLineInTheBox) {
    style_.Horizontal = GetParam().H;
    style_.Vertical = GetParam().V;
    auto layout = Lay("mm", 300, 200);
    float freeX = 300 - layout.Lines[0].Width, freeY = 200 - layout.Height;
    EXPECT_NEAR(layout.Glyphs[0].X, freeX * GetParam().ExpectX, 1.0f);
    EXPECT_NEAR(layout.Lines[0].Top, freeY * GetParam().ExpectY, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextAlignment,
                         testing::Values(AlignCase{HorizontalAlign::Left, VerticalAlign::Top, 0, 0},
                                         AlignCase{HorizontalAlign::Center, VerticalAlign::Middle, 0.5f, 0.5f},
                                         AlignCase{HorizontalAlign::Right, VerticalAlign::Bottom, 1, 1}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(TextLayoutTest, CenteredLinesIgnoreTrailingSpaces) {
    style_.Horizontal = HorizontalAlign::Center;
    auto a = Lay("mm", 300);
    auto b = Lay("mm   ", 300);
    EXPECT_FLOAT_EQ(a.Glyphs[0].X, b.Glyphs[0].X);
}

TEST_F(TextLayoutTest, RasterShowsOnlyVisibleCharacters) {
    style_.Colour = Color{1, 1, 1, 1};
    auto layout = Lay("Il", 100, 40);
    auto all = RasterizeTextSurface(layout);
    auto first = RasterizeTextSurface(layout, 1);
    auto none = RasterizeTextSurface(layout, 0);
    // Counts the pixels more than half opaque in columns x0 up to but not including x1. Splitting
    // at the start of the second glyph gives the ink of each letter separately.
    auto inked = [](SDL_Surface* s, int x0, int x1) {
        int n = 0;
        for (int y = 0; y < s->h; ++y)
            for (int x = x0; x < x1; ++x) n += test::PixelAt(s, x, y).A > 128;
        return n;
    };
    int split = static_cast<int>(layout.Glyphs[1].X);
    EXPECT_GT(inked(all.get(), 0, split), 0);
    EXPECT_GT(inked(all.get(), split, 100), 0);
    EXPECT_EQ(inked(first.get(), 0, split), inked(all.get(), 0, split));
    EXPECT_EQ(inked(first.get(), split, 100), 0);
    EXPECT_EQ(inked(none.get(), 0, 100), 0);
}

// Typing grows the picture in place; every step must match drawing it whole.
TEST_F(TextLayoutTest, RevealedTextMatchesTheWholeRaster) {
    // The colour is translucent on purpose of the comparison: a glyph drawn twice during a reveal
    // would come out more opaque than in the whole picture.
    style_.Colour = Color{0.9f, 0.3f, 0.2f, 0.8f};
    auto layout = Lay("AVAWAY jiffy, Tofu!", 90, 100);
    ASSERT_GT(layout.Lines.size(), 1u);
    auto same = [](SDL_Surface* a, SDL_Surface* b) {
        // Rows are compared one at a time over their w * 4 bytes of pixels, since the pitch may
        // include padding with arbitrary content.
        for (int y = 0; y < a->h; ++y)
            if (std::memcmp(static_cast<uint8_t*>(a->pixels) + y * a->pitch,
                            static_cast<uint8_t*>(b->pixels) + y * b->pitch, static_cast<size_t>(a->w) * 4) != 0)
                return false;
        return true;
    };
    auto grown = RasterizeTextSurface(layout, 0);
    // Each step reveals from the previous count to the new one: 0 to 1, then 1 to 3, 3 to 5 and so
    // on. The final call below passes -1, which stands for the whole text.
    for (int shown = 1; shown <= layout.CharCount; shown += 2) {
        SCOPED_TRACE(shown);
        ASSERT_TRUE(RevealTextSurface(grown.get(), layout, std::max(0, shown - 2), shown));
        auto whole = RasterizeTextSurface(layout, shown);
        EXPECT_TRUE(same(grown.get(), whole.get()));
    }
    ASSERT_TRUE(RevealTextSurface(grown.get(), layout, layout.CharCount, -1));
    EXPECT_TRUE(same(grown.get(), RasterizeTextSurface(layout).get()));

    EXPECT_FALSE(RevealTextSurface(grown.get(), layout, 5, 3)) << "characters cannot be taken back";
    auto other = RasterizeTextSurface(Lay("x", 20, 20), 0);
    EXPECT_FALSE(RevealTextSurface(other.get(), layout, 0, 2)) << "an image of another size";
}

TEST_F(TextLayoutTest, GlyphEdgesKeepTheirColour) {
    style_.Colour = Color{1, 0, 0, 1};
    auto s = RasterizeTextSurface(Lay("O", 40, 40));
    bool sawEdge = false;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            auto p = test::PixelAt(s.get(), x, y);
            // Partly covered pixels must keep full red and express the coverage in alpha alone.
            // With colour multiplied by alpha, a pixel at alpha 100 would have red near 100. The
            // flag makes sure that such pixels were found at all.
            if (p.A > 0 && p.A < 200) {
                sawEdge = true;
                EXPECT_GT(p.R, 250) << x << "," << y;
            }
        }
    EXPECT_TRUE(sawEdge);
}

TEST_F(TextLayoutTest, CacheReturnsTheSameLayoutUntilSomethingChanges) {
    TextLayoutCache cache(fonts_, 2);
    auto a = cache.Get("hello", style_, 100, 50);
    EXPECT_EQ(cache.Get("hello", style_, 100, 50), a);
    EXPECT_NE(cache.Get("hello", style_, 120, 50), a);
    TextStyle bigger = style_;
    bigger.Size = 30;
    // The third distinct key in a cache for two: the style counts as part of the key, just as the
    // width does.
    cache.Get("hello", bigger, 100, 50);  // evicts the oldest
    EXPECT_EQ(cache.Size(), 2u);
}

TEST_F(TextLayoutTest, UnknownFamilyFallsBackWithOneWarning) {
    LogCapture log;
    style_.Family = "fonts/NoSuchFont";
    auto a = Lay("x");
    auto b = Lay("y");
    EXPECT_EQ(a.Glyphs.size(), 1u);
    // Two layouts ask for the same unknown family, yet it is reported once, and the text still
    // gets its glyphs.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace engine
