// Our own copying and blending must give SDL's pixels: the same picture drawn
// by SDL's blitters and by ours, byte for byte on every colour channel.
#include "engine/render/pixel_blend.h"
#include "engine/render/renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>
#include <string>

namespace engine {
namespace {

// The largest product of two bytes is 255 * 255 = 65025, so the loop tries every input the
// division has to handle. ASSERT ends the test at the first mismatch, where EXPECT could print
// tens of thousands.
TEST(DivideBy255, IsExactForEveryProductOfTwoBytes) {
    for (uint32_t x = 0; x <= 255 * 255; ++x) ASSERT_EQ(pixels::DivideBy255(x), x / 255) << x;
}

// Pixels of every kind a picture holds: wholly clear, wholly opaque, barely
// there, almost opaque, and everything between, in colours of every value.
SurfacePtr Noise(int w, int h, Uint32 format, unsigned seed) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
    // A fixed seed yields the same sequence on every run, so a pixel reported as different can be
    // found again.
    std::mt19937 random(seed);
    const Uint32 alphas[] = {0, 255, 1, 254, 128};
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            Uint32 p = random();
            // Random alpha alone would hit exactly 0 or 255 only about once in 256 pixels each,
            // too rarely for pictures this small. A third of the pixels therefore take their alpha
            // from the table: at x = 3, y = 0 the index is 21 % 5 = 1, giving 255. Replacing the
            // top byte suits both ARGB8888 and ABGR8888, since alpha sits there in both.
            if ((x + y) % 3 == 0) p = (p & 0x00FFFFFFu) | alphas[(x * 7 + y) % 5] << 24;
            row[x] = p;
        }
    }
    return s;
}

SurfacePtr Copy(SDL_Surface* s) { return SurfacePtr(SDL_DuplicateSurface(s)); }

// Every pixel compared; a target without alpha leaves its top byte to no one.
long long DifferentPixels(SDL_Surface* a, SDL_Surface* b, std::string* first) {
    // Without an alpha mask 0xFF102030 and 0x00102030 count as equal, because only the lower three
    // bytes carry colour. The mask comes from the first surface, so both must share a format, and
    // the second must be at least as large.
    const Uint32 mask = a->format->Amask ? 0xFFFFFFFFu : 0x00FFFFFFu;
    long long n = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            Uint32 pa = reinterpret_cast<const Uint32*>(static_cast<uint8_t*>(a->pixels) + y * a->pitch)[x] & mask;
            Uint32 pb = reinterpret_cast<const Uint32*>(static_cast<uint8_t*>(b->pixels) + y * b->pitch)[x] & mask;
            // The counter is only touched for a differing pixel, so the position is written once,
            // for the first difference in row order. With equal surfaces the string stays as the
            // caller left it.
            if (pa != pb && n++ == 0) *first = "at " + std::to_string(x) + "," + std::to_string(y);
        }
    return n;
}

// Borrows the surface's pixels, so the surface must outlive the target. No width or height is
// handed over, so callers must pass rectangles that already lie inside.
pixels::Target TargetOf(SDL_Surface* s) { return {static_cast<uint8_t*>(s->pixels), s->pitch}; }

// One look to draw with: the pixel formats of picture and target, blending or replacing, and a
// tint in which 255 leaves a channel unchanged.
struct BlitCase {
    const char* Name;
    Uint32 Source, Target;
    bool Blend;
    Uint8 R, G, B, A;
};

class SameAsSdlBlit : public testing::TestWithParam<BlitCase> {};

TEST_P(SameAsSdlBlit, GivesSdlsPixels) {
    const BlitCase& c = GetParam();
    SurfacePtr picture = Noise(23, 11, c.Source, 1), under = Noise(31, 17, c.Target, 2);
    // The whole picture, and a part of it clipped at an odd place on both sides.
    struct Part {
        SDL_Rect From;
        int X, Y;
    };
    // Each part lies wholly inside the 31x17 target. The last one, one pixel wide and three high
    // at 30,14, ends exactly at its right and bottom edges (30 + 1 = 31, 14 + 3 = 17), so a write
    // one pixel too far would leave the picture.
    for (const Part& part : {Part{{0, 0, 23, 11}, 0, 0}, Part{{3, 2, 17, 7}, 9, 5}, Part{{5, 1, 1, 3}, 30, 14}}) {
        SurfacePtr bySdl = Copy(under.get()), byUs = Copy(under.get());
        // SDL keeps blend mode and tint on the source surface, and a surface with alpha starts out
        // blending, so the copying cases must switch it off explicitly.
        SDL_SetSurfaceBlendMode(picture.get(), c.Blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetSurfaceColorMod(picture.get(), c.R, c.G, c.B);
        SDL_SetSurfaceAlphaMod(picture.get(), c.A);
        // SDL_BlitSurface may write the clipped rectangle back into its destination argument,
        // which is why our own call below uses the part's position instead.
        SDL_Rect from = part.From, to{part.X, part.Y, from.w, from.h};
        ASSERT_EQ(SDL_BlitSurface(picture.get(), &from, bySdl.get(), &to), 0);

        // Only the picture's channel order varies. Both target formats used here keep red, green
        // and blue in the same places, with or without alpha above them.
        const pixels::Order order = c.Source == SDL_PIXELFORMAT_ABGR8888 ? pixels::Order::Abgr : pixels::Order::Argb;
        // Our code is given raw pixels, so the tint and blending that SDL reads from the surface
        // are passed as arguments.
        pixels::Composite({static_cast<const uint8_t*>(picture->pixels), picture->pitch, order}, from.x, from.y,
                          TargetOf(byUs.get()), part.X, part.Y, from.w, from.h, {c.R, c.G, c.B, c.A, c.Blend});
        std::string where;
        EXPECT_EQ(DifferentPixels(bySdl.get(), byUs.get(), &where), 0)
            << c.Name << ", part at " << part.X << "," << part.Y << ", first " << where;
    }
}

// Despite its name, SDL's RGB888 takes four bytes per pixel with the top one unused, so the 32-bit
// row access in the helpers holds for it too.
constexpr Uint32 ARGB = SDL_PIXELFORMAT_ARGB8888, ABGR = SDL_PIXELFORMAT_ABGR8888, XRGB = SDL_PIXELFORMAT_RGB888;

// The names become test names, so they must be unique and hold only letters, digits and
// underscores. Tint alphas of 1 and 254 sit next to the ends of the range, where rounding or a
// shortcut for fully opaque would show.
INSTANTIATE_TEST_SUITE_P(Looks, SameAsSdlBlit,
                         testing::Values(BlitCase{"copy", ARGB, ARGB, false, 255, 255, 255, 255},
                                         BlitCase{"copy_other_order", ABGR, ARGB, false, 255, 255, 255, 255},
                                         BlitCase{"copy_tinted", ABGR, ARGB, false, 200, 90, 255, 255},
                                         BlitCase{"copy_see_through", ARGB, ARGB, false, 255, 255, 255, 77},
                                         BlitCase{"blend", ARGB, ARGB, true, 255, 255, 255, 255},
                                         BlitCase{"blend_other_order", ABGR, ARGB, true, 255, 255, 255, 255},
                                         BlitCase{"blend_colour", ARGB, ARGB, true, 17, 240, 128, 255},
                                         BlitCase{"blend_alpha", ABGR, ARGB, true, 255, 255, 255, 100},
                                         BlitCase{"blend_colour_and_alpha", ARGB, ARGB, true, 250, 200, 30, 180},
                                         BlitCase{"blend_other_order_both", ABGR, ARGB, true, 60, 255, 199, 1},
                                         BlitCase{"window_copy", ABGR, XRGB, false, 255, 255, 255, 255},
                                         BlitCase{"window_blend", ARGB, XRGB, true, 255, 255, 255, 255},
                                         BlitCase{"window_blend_other_order", ABGR, XRGB, true, 255, 255, 255, 255},
                                         BlitCase{"window_blend_both", ABGR, XRGB, true, 200, 220, 240, 128},
                                         BlitCase{"window_blend_alpha", ARGB, XRGB, true, 255, 255, 255, 254}),
                         [](const testing::TestParamInfo<BlitCase>& i) { return std::string(i.param.Name); });

TEST(SameAsSdlFill, BlendedOrReplacingGivesSdlsPixels) {
    struct Case {
        Uint32 Target;
        bool Blend;
        Uint8 A;
    };
    for (const Case& c : {Case{ARGB, true, 140}, Case{ARGB, true, 255}, Case{ARGB, true, 1}, Case{ARGB, false, 90},
                          Case{XRGB, true, 140}, Case{XRGB, false, 200}}) {
        SurfacePtr under = Noise(19, 13, c.Target, 3);
        SurfacePtr bySdl = Copy(under.get()), byUs = Copy(under.get());
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(bySdl.get());
        ASSERT_NE(sdl, nullptr);
        SDL_SetRenderDrawBlendMode(sdl, c.Blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl, 200, 30, 90, c.A);
        SDL_Rect rect{2, 3, 13, 7};
        SDL_RenderFillRect(sdl, &rect);
        // SDL may queue render commands, so the flush makes sure the fill has reached the surface
        // before the renderer is destroyed. The surface itself belongs to the SurfacePtr and
        // remains for the comparison.
        SDL_RenderFlush(sdl);
        SDL_DestroyRenderer(sdl);
        pixels::Fill(TargetOf(byUs.get()), 2, 3, 13, 7, {200, 30, 90, c.A, c.Blend});
        std::string where;
        EXPECT_EQ(DifferentPixels(bySdl.get(), byUs.get(), &where), 0)
            << (c.Target == ARGB ? "ARGB" : "RGB") << (c.Blend ? " blended" : " replaced") << " alpha " << int(c.A)
            << ", first " << where;
    }
}

// The renderer's own use: pictures at their own size, tinted, in both pixel
// orders, nine-slices, fills at fractional places, a clip, letterboxed or
// not. Drawn straight into the surface, the frame is the one SDL draws.
class DirectDrawing : public testing::TestWithParam<float> {
protected:
    static RendererOptions Options(bool direct) {
        RendererOptions o;
        o.Headless = true;
        o.Width = 96;
        o.Height = 64;
        // The parameter is the aspect ratio. The 96x64 output has a ratio of 1.5, so 2.0 does not
        // match its shape.
        o.AspectRatio = GetParam();
        o.RedrawOnlyChanges = direct;
        return o;
    }
    static void Draw(Renderer& r, const Texture& argb, const Texture& abgr, const Texture& opaque) {
        r.BeginFrame(Color{0.2f, 0.1f, 0.3f, 1});
        r.DrawTexture(opaque, {0, 0, 23, 11});
        r.DrawTexture(opaque, {40, 2, 23, 11}, Color{0.4f, 0.9f, 1, 1});
        r.DrawTexture(argb, {5, 8, 23, 11});
        r.DrawTexture(abgr, {20, 15, 23, 11}, Color{1, 0.5f, 0.8f, 0.6f});
        const Rect part{4, 2, 9, 6};
        r.DrawTexture(abgr, {70, 3, 9, 6}, WHITE, &part);
        r.PushClip({10, 30, 50, 20});
        // Reaches past the clip on all four sides: it spans 3 to 73 across and 28 to 53 down, the
        // clip 10 to 60 and 30 to 50.
        r.DrawNineSlice(argb, {3, 28, 70, 25}, Borders{4, 3, 4, 3}, 1.0f, Color{0.9f, 1, 0.7f, 0.8f});
        r.FillRect({12.6f, 33.4f, 20.7f, 9.9f}, Color{1, 0.6f, 0.1f, 0.45f});
        r.PopClip();
        // Must come after PopClip, since its top at 50.2 lies below the clip. It also starts left
        // of the frame, at -3.5.
        r.FillRect({-3.5f, 50.2f, 30.1f, 0.4f}, Color{0.1f, 0.9f, 0.4f, 0.7f});  // under a pixel high
        r.FillRect({60, 40, 30, 20}, Color{0.3f, 0.3f, 0.9f, 1});
        r.EndFrame();
    }
};

TEST_P(DirectDrawing, DrawsWhatSdlDraws) {
    Renderer direct(Options(true)), sdl(Options(false));
    // If both renderers took the same path, equal pixels would prove nothing, so the two ways of
    // drawing are checked first.
    ASSERT_TRUE(direct.DrawsDirectly());
    ASSERT_FALSE(sdl.DrawsDirectly());
    SurfacePtr argb = Noise(23, 11, ARGB, 4), abgr = Noise(23, 11, ABGR, 5), opaque = Noise(23, 11, ARGB, 6);
    // Noise contains see-through pixels; forcing the top byte to 255 makes this picture count as
    // opaque, as asserted below.
    for (int y = 0; y < opaque->h; ++y)
        for (int x = 0; x < opaque->w; ++x)
            reinterpret_cast<Uint32*>(static_cast<uint8_t*>(opaque->pixels) + y * opaque->pitch)[x] |= 0xFF000000u;
    // An SDL texture belongs to the renderer that created it, so each renderer gets its own set
    // from the same surfaces. The array order must match the order in which Draw takes them.
    auto textures = [&](Renderer& r) {
        return std::array{r.CreateTexture(argb.get(), "argb"), r.CreateTexture(abgr.get(), "abgr"),
                          r.CreateTexture(opaque.get(), "opaque")};
    };
    auto ours = textures(direct), theirs = textures(sdl);
    ASSERT_TRUE(ours[2]->Opaque());
    Draw(direct, *ours[0], *ours[1], *ours[2]);
    Draw(sdl, *theirs[0], *theirs[1], *theirs[2]);
    SurfacePtr a = direct.ReadPixels(), b = sdl.ReadPixels();
    ASSERT_TRUE(a && b);
    std::string where;
    EXPECT_EQ(DifferentPixels(a.get(), b.get(), &where), 0) << "first " << where;
}

INSTANTIATE_TEST_SUITE_P(Shapes, DirectDrawing, testing::Values(0.0f, 2.0f),
                         [](const testing::TestParamInfo<float>& i) {
                             // Names depend only on the sign, so a second ratio above zero would
                             // give a duplicate test name, which GoogleTest rejects.
                             return std::string(i.param > 0 ? "Letterboxed" : "Whole");
                         });

}  // namespace
}  // namespace engine
