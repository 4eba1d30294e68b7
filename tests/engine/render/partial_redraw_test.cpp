// Software drawing draws a frame again only where it differs from the last one.
// Whatever changes, the pixels must be exactly those of the frame drawn whole.
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "render_test_support.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

namespace engine {
namespace {

// --- matching two frames' commands --------------------------------------------

DrawCommand Fill(PixelRect bounds, Color c = WHITE) {
    DrawCommand d;
    d.What = DrawCommand::Kind::Fill;
    d.Dst = {float(bounds.X), float(bounds.Y), float(bounds.W), float(bounds.H)};
    d.Tint = c;
    d.Bounds = bounds;
    return d;
}

struct RegionCase {
    const char* Name;
    std::vector<DrawCommand> Before, After;
    std::vector<PixelRect> Expected;
};

class ChangedRegionsTest : public testing::TestWithParam<RegionCase> {};

TEST_P(ChangedRegionsTest, CoversExactlyTheUnmatchedCommands) {
    const RegionCase& c = GetParam();
    EXPECT_EQ(ChangedRegions(c.Before, c.After), c.Expected) << c.Name;
}

const PixelRect A{0, 0, 10, 10}, B{500, 0, 10, 10}, C{0, 500, 10, 10}, D{500, 500, 10, 10};

INSTANTIATE_TEST_SUITE_P(
    Frames, ChangedRegionsTest,
    testing::Values(
        RegionCase{"same frame", {Fill(A), Fill(B)}, {Fill(A), Fill(B)}, {}}, RegionCase{"both empty", {}, {}, {}},
        RegionCase{"first frame", {}, {Fill(A)}, {A}},
        RegionCase{"colour changed", {Fill(A), Fill(B)}, {Fill(A), Fill(B, BLACK)}, {B}},
        RegionCase{"added in the middle", {Fill(A), Fill(D)}, {Fill(A), Fill(B), Fill(D)}, {B}},
        RegionCase{"left out in the middle", {Fill(A), Fill(B), Fill(C), Fill(D)}, {Fill(A), Fill(D)}, {B, C}},
        // Swapped: one of the two cannot be matched, in either order.
        RegionCase{"swapped", {Fill(A), Fill(B)}, {Fill(B), Fill(A)}, {A}},
        RegionCase{"moved", {Fill(A), Fill(D)}, {Fill(B), Fill(D)}, {A, B}},
        // Far apart changes stay apart; neighbours join.
        RegionCase{
            "neighbours", {Fill(A)}, {Fill({0, 0, 10, 10}, BLACK), Fill({12, 0, 10, 10})}, {PixelRect{0, 0, 22, 10}}}),
    [](const testing::TestParamInfo<RegionCase>& i) {
        std::string n = i.param.Name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(ChangedRegions, APictureWithNewPixelsIsAChange) {
    DrawCommand before = Fill(A), after = Fill(A);
    before.What = after.What = DrawCommand::Kind::Picture;
    before.PictureVersion = 1;
    after.PictureVersion = 2;
    EXPECT_EQ(ChangedRegions({before}, {after}), std::vector<PixelRect>{A});
    after.PictureVersion = 1;
    EXPECT_TRUE(ChangedRegions({before}, {after}).empty());
}

TEST(MergeRegions, NeverMoreThanAskedAndCoversEverything) {
    std::vector<PixelRect> many;
    for (int i = 0; i < 20; ++i) many.push_back({i * 100, (i % 3) * 200, 5, 5});
    auto merged = MergeRegions(many, 4);
    ASSERT_LE(merged.size(), 4u);
    for (auto& r : many) {
        bool covered = false;
        for (auto& m : merged) covered |= m.Intersect(r) == r;
        EXPECT_TRUE(covered) << r.X << "," << r.Y;
    }
}

// --- the renderer ---------------------------------------------------------------

SurfacePtr Solid(int w, int h, uint32_t argb) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(s.get(), nullptr, argb);
    return s;
}

// A picture with structure in it, so a shifted or resampled copy shows.
SurfacePtr Pattern(int w, int h) {
    SurfacePtr s = Solid(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
            uint32_t a = (x + y) % 7 == 0 ? 0x80u : 0xffu;
            row[x] = a << 24 | uint32_t(x * 255 / w) << 16 | uint32_t(y * 255 / h) << 8 | uint32_t((x ^ y) & 0xff);
        }
    return s;
}

class PartialRedraw : public testing::Test {
protected:
    static constexpr int W = 160, H = 120;
    PartialRedraw() : renderer_(Options()) {
        background_ = renderer_.CreateTexture(Pattern(40, 30).get(), "background");
        sprite_ = renderer_.CreateTexture(Pattern(13, 17).get(), "sprite");
        bubble_ = renderer_.CreateTexture(Pattern(12, 12).get(), "bubble");
        text_ = renderer_.CreateTexture(Solid(50, 10, 0).get(), "text");
    }
    static RendererOptions Options() {
        RendererOptions o;
        o.Headless = true;
        o.Width = W;
        o.Height = H;
        return o;
    }

    // Frame k of a little scene in which something different changes each frame.
    void Draw(int k) {
        renderer_.BeginFrame(Color{0.1f, 0.1f, 0.2f, 1});
        renderer_.DrawTexture(*background_, {0, 0, W, H});  // scaled up four times
        // A sprite that moves by fractions of a pixel, mirrored every other stretch.
        renderer_.DrawTexture(*sprite_, {20.0f + 1.37f * float(k / 2), 40.3f, 26, 34}, WHITE, nullptr,
                              (k / 4) % 2 == 1);
        // A bubble that grows every third frame, under a clip that moves.
        renderer_.PushClip({5.0f + float(k % 5), 70, 120, 45});
        renderer_.DrawNineSlice(*bubble_, {10, 75, 60.0f + 4.0f * float(k / 3), 30}, Borders{4, 4, 4, 4}, 1.5f);
        renderer_.DrawTexture(*text_, {16, 84, 50, 10});
        renderer_.PopClip();
        if (k % 2 == 0) renderer_.FillRect({130, 90, 8, 8}, Color{1, 0.6f, 0.1f, 0.7f});  // blinks
        renderer_.DrawTexture(*sprite_, {100.5f, 10.25f, 13, 17}, Color{1, 1, 1, k < 6 ? 1.0f : 0.5f});
        renderer_.EndFrame();
    }

    // The text picture types one more letter: new pixels written in place.
    void TypeLetter(int k) {
        SurfacePtr s = Solid(50, 10, 0);
        SDL_Rect typed{0, 2, std::min(50, 4 * k), 6};
        SDL_FillRect(s.get(), &typed, 0xff202020);
        SDL_UpdateTexture(text_->Handle(), nullptr, s->pixels, s->pitch);
        text_->PixelsChanged();
    }

    static std::vector<PixelRect> Whole() { return {PixelRect{0, 0, W, H}}; }

    test::ScratchDir dir_;
    Renderer renderer_;
    TextureRef background_, sprite_, bubble_, text_;
};

long long DifferentPixels(SDL_Surface* a, SDL_Surface* b) {
    long long n = 0;
    for (int y = 0; y < a->h; ++y)
        n += std::memcmp(static_cast<uint8_t*>(a->pixels) + y * a->pitch,
                         static_cast<uint8_t*>(b->pixels) + y * b->pitch, size_t(a->w) * 4) != 0;
    return n;
}

TEST_F(PartialRedraw, EveryFrameIsExactlyTheWholeDrawing) {
    ASSERT_TRUE(renderer_.RedrawsOnlyChanges());
    for (int k = 0; k < 24; ++k) {
        if (k % 3 != 1) TypeLetter(k);
        Draw(k);
        SurfacePtr partial = renderer_.ReadPixels();
        // The same frame drawn whole.
        renderer_.RedrawAll();
        Draw(k);
        SurfacePtr whole = renderer_.ReadPixels();
        ASSERT_TRUE(partial && whole);
        EXPECT_EQ(DifferentPixels(partial.get(), whole.get()), 0) << "rows differ in frame " << k;
    }
}

TEST_F(PartialRedraw, AFrameLikeTheLastDrawsNothing) {
    Draw(0);
    ASSERT_EQ(renderer_.RedrawnRegions(), Whole());  // the first is whole
    Draw(0);
    EXPECT_TRUE(renderer_.RedrawnRegions().empty());
    // Only the typed line changes: only around it is drawn again.
    TypeLetter(3);
    Draw(0);
    ASSERT_EQ(renderer_.RedrawnRegions().size(), 1u);
    PixelRect r = renderer_.RedrawnRegions()[0];
    EXPECT_LE(r.Area(), 60 * 20);
    EXPECT_EQ(r.Intersect({16, 84, 50, 10}), (PixelRect{16, 84, 50, 10}));
}

TEST_F(PartialRedraw, APictureMovedByLessThanItsPixelsDrawsNothingNew) {
    auto frame = [&](float x) {
        renderer_.BeginFrame(BLACK);
        renderer_.DrawTexture(*sprite_, {x, 40.0f, 26, 34});
        renderer_.EndFrame();
    };
    frame(20.0f);
    frame(20.3f);  // lands on the same pixels
    EXPECT_TRUE(renderer_.RedrawnRegions().empty());
    frame(20.6f);  // one pixel on
    ASSERT_EQ(renderer_.RedrawnRegions().size(), 1u);
    EXPECT_EQ(renderer_.RedrawnRegions()[0].Intersect({20, 40, 27, 34}), (PixelRect{20, 40, 27, 34}));
}

TEST_F(PartialRedraw, NewBackgroundOrSizeDrawsEverything) {
    Draw(0);
    renderer_.BeginFrame(BLACK);  // another clear colour
    renderer_.EndFrame();
    EXPECT_EQ(renderer_.RedrawnRegions(), Whole());
    renderer_.RedrawAll();
    renderer_.BeginFrame(BLACK);
    renderer_.EndFrame();
    EXPECT_EQ(renderer_.RedrawnRegions(), Whole());
}

TEST_F(PartialRedraw, PixelsReadMidFrameShowWhatWasDrawnSoFar) {
    Draw(0);
    renderer_.BeginFrame(BLACK);
    renderer_.FillRect({0, 0, 10, 10}, WHITE);
    SurfacePtr mid = renderer_.ReadPixels();
    EXPECT_EQ(test::PixelAt(mid.get(), 5, 5).R, 255);
    EXPECT_EQ(test::PixelAt(mid.get(), 50, 50).R, 0);  // the last frame's background is gone
    renderer_.FillRect({20, 0, 10, 10}, WHITE);        // drawn at once from now on
    EXPECT_EQ(test::PixelAt(renderer_.ReadPixels().get(), 25, 5).R, 255);
    renderer_.EndFrame();
    EXPECT_EQ(test::PixelAt(renderer_.ReadPixels().get(), 25, 5).R, 255);
}

// Opaque pictures are copied instead of blended, and what one covers whole in a
// region is not drawn there at all: the pixels must still be those of blending all.
TEST_F(PartialRedraw, OpaquePicturesCopiedAndHidingWhatIsUnderThemGiveTheBlendedPixels) {
    SurfacePtr wall = Pattern(40, 30);
    for (int y = 0; y < wall->h; ++y)
        for (int x = 0; x < wall->w; ++x)
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(wall->pixels) + y * wall->pitch)[x] |= 0xff000000u;
    Renderer blending(Options());
    TextureRef copied = renderer_.CreateTexture(wall.get(), "wall");
    TextureRef blended = blending.CreateTexture(wall.get(), "wall");
    blended->PixelsChanged();  // the same pixels, no longer known to be opaque
    TextureRef sprite = blending.CreateTexture(Pattern(13, 17).get(), "sprite");
    ASSERT_TRUE(copied->Opaque());
    ASSERT_FALSE(blended->Opaque());
    ASSERT_FALSE(sprite_->Opaque());

    auto frame = [](Renderer& r, const Texture& wall, const Texture& sprite, int k) {
        r.BeginFrame(BLACK);
        r.FillRect({0, 0, W, H}, Color{1, 0, 0, 1});                     // all hidden under the wall
        r.DrawTexture(wall, {0, 0, W, H});                               // scaled up
        r.DrawTexture(wall, {30, 20, 40, 30}, Color{0.5f, 0.8f, 1, 1});  // tinted, still opaque
        r.DrawTexture(wall, {100, 60, 40, 30}, Color{1, 1, 1, 0.5f});    // see-through
        r.DrawTexture(sprite, {5.0f + 11.0f * float(k), 25, 26, 34}, WHITE, nullptr, k % 2 == 1);  // over all three
        r.EndFrame();
    };
    for (int k = 0; k < 12; ++k) {
        frame(renderer_, *copied, *sprite_, k);
        frame(blending, *blended, *sprite, k);
        if (k > 0) ASSERT_NE(renderer_.RedrawnRegions(), Whole()) << "frame " << k << " was meant to be drawn in part";
        SurfacePtr a = renderer_.ReadPixels(), b = blending.ReadPixels();
        ASSERT_TRUE(a && b);
        EXPECT_EQ(DifferentPixels(a.get(), b.get()), 0) << "rows differ in frame " << k;
    }
}

// A picture with wide transparent margins, drawn scaled and mirrored: only its
// visible middle counts, in what is drawn again and in what is copied.
TEST_F(PartialRedraw, TransparentMarginsAreNeitherDrawnNorDrawnAgain) {
    SurfacePtr blob = Solid(40, 30, 0);
    SDL_Rect middle{4, 3, 10, 8};  // near one corner, so a mirrored copy shows elsewhere
    SDL_FillRect(blob.get(), &middle, 0x80ff8040);
    SDL_Rect core{7, 5, 4, 4};
    SDL_FillRect(blob.get(), &core, 0xff2040ff);
    TextureRef picture = renderer_.CreateTexture(blob.get(), "blob");
    EXPECT_EQ(picture->VisibleArea(), (PixelRect{4, 3, 10, 8}));
    Renderer whole(Options());
    TextureRef wholeBackground = whole.CreateTexture(Pattern(40, 30).get(), "background");
    TextureRef wholePicture = whole.CreateTexture(blob.get(), "blob");
    wholePicture->PixelsChanged();  // the same pixels, drawn everywhere
    ASSERT_EQ(wholePicture->VisibleArea(), (PixelRect{0, 0, 40, 30}));
    auto frame = [](Renderer& r, const Texture& background, const Texture& blob, int k) {
        r.BeginFrame(BLACK);
        r.DrawTexture(background, {0, 0, W, H});
        r.DrawTexture(blob, {float(3 * k), 10, 80, 60}, Color{1, 0.8f, 0.6f, 0.9f}, nullptr, k % 3 == 2, k % 4 == 3);
        r.EndFrame();
    };
    for (int k = 0; k < 12; ++k) {
        frame(renderer_, *background_, *picture, k);
        if (k > 0) {
            // Scaled twice, the picture covers 80x60 and its visible part 20x16: what is drawn
            // again is that part where it was and where it is, a little more, never the box.
            long long area = 0;
            for (const PixelRect& r : renderer_.RedrawnRegions()) area += r.Area();
            EXPECT_LT(area, 80 * 60) << "frame " << k;
        }
        whole.RedrawAll();
        frame(whole, *wholeBackground, *wholePicture, k);
        SurfacePtr a = renderer_.ReadPixels(), b = whole.ReadPixels();
        ASSERT_TRUE(a && b);
        EXPECT_EQ(DifferentPixels(a.get(), b.get()), 0) << "rows differ in frame " << k;
    }
}

TEST(VisibleBounds, HoldEveryPixelNotWhollyTransparent) {
    SurfacePtr clear(SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 32, SDL_PIXELFORMAT_ARGB8888));
    SurfacePtr dots(SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Rect a{1, 4, 1, 1}, b{6, 2, 1, 1};
    SDL_FillRect(dots.get(), &a, 0x01000000);  // barely there still counts
    SDL_FillRect(dots.get(), &b, 0xff00ff00);
    SurfacePtr rgb(SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 24, SDL_PIXELFORMAT_RGB24));
    EXPECT_EQ(VisibleBounds(clear.get()), PixelRect{});
    EXPECT_EQ(VisibleBounds(dots.get()), (PixelRect{1, 2, 6, 3}));
    EXPECT_EQ(VisibleBounds(rgb.get()), (PixelRect{0, 0, 8, 6}));
}

TEST(EveryPixelOpaque, OnlyWhenNothingCanShowThrough) {
    auto argb = [](uint32_t corner) {
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(s.get(), nullptr, 0xff336699);
        SDL_Rect last{7, 3, 1, 1};
        SDL_FillRect(s.get(), &last, corner);
        return s;
    };
    SurfacePtr rgb(SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 24, SDL_PIXELFORMAT_RGB24));
    SurfacePtr keyed(SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 24, SDL_PIXELFORMAT_RGB24));
    SDL_SetColorKey(keyed.get(), SDL_TRUE, 0);
    SurfacePtr indexed(SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 8, SDL_PIXELFORMAT_INDEX8));
    struct Case {
        const char* Name;
        SDL_Surface* Surface;
        bool Opaque;
    };
    SurfacePtr full = argb(0xff000000), oneSeeThrough = argb(0xfe000000);
    for (const Case& c : {Case{"every alpha full", full.get(), true}, Case{"one pixel not", oneSeeThrough.get(), false},
                          Case{"no alpha channel", rgb.get(), true}, Case{"colour key", keyed.get(), false},
                          Case{"palette", indexed.get(), false}, Case{"no image", nullptr, false}})
        EXPECT_EQ(EveryPixelOpaque(c.Surface), c.Opaque) << c.Name;
}

TEST_F(PartialRedraw, APictureGoneAndAnotherMadeInItsPlaceIsAChange) {
    Draw(0);
    // Drop the sprite and make a differently coloured one; it may reuse the address.
    sprite_ = nullptr;
    sprite_ = renderer_.CreateTexture(Solid(13, 17, 0xff00ff00).get(), "sprite");
    Draw(0);
    SurfacePtr partial = renderer_.ReadPixels();
    EXPECT_EQ(test::PixelAt(partial.get(), 106, 18).G, 255);
}

}  // namespace
}  // namespace engine
