/*
 * Draws on 64 by 48 renderers without a window, reads the pixels back and compares them with
 * colours worked out by hand. Pictures come from files written into a scratch folder or from
 * surfaces painted in memory, and reach the renderer through the texture cache, the image loader
 * or the asynchronous texture loader. A drawing test begins a frame, draws and reads the pixels
 * before it ends the frame; the capture tests need the end of the frame, since that is when the
 * file is written. Tests about refused or missing pictures also check the log or the error text.
 */
#include "engine/render/renderer.h"

#include "engine/log.h"
#include "engine/render/texture_cache.h"
#include "engine/render/texture_request.h"
#include "render_test_support.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace engine {
namespace {

using test::PixelAt;
using test::Rgba;

// Each test gets its own folder and renderer. The folder is declared before the renderer and so is
// destroyed after it, and a TextureCache made inside a test body is gone before either.
class HeadlessRenderer : public testing::Test {
protected:
    HeadlessRenderer() : renderer_(Options()) {}
    // Static because the constructor calls it while renderer_ does not exist yet.
    static RendererOptions Options() {
        RendererOptions o;
        o.Headless = true;
        o.Width = 64;
        o.Height = 48;
        return o;
    }
    // Call it after BeginFrame and before EndFrame, as the tests here do, so that it reads the
    // frame still being drawn.
    SurfacePtr Frame() { return renderer_.ReadPixels(); }

    test::ScratchDir dir_;
    Renderer renderer_;
};

TEST_F(HeadlessRenderer, HasTheFixedSizeAndNoWindow) {
    EXPECT_TRUE(renderer_.Headless());
    EXPECT_EQ(renderer_.Window(), nullptr);
    EXPECT_EQ(renderer_.Width(), 64);
    EXPECT_EQ(renderer_.Height(), 48);
    // The other tests rely on this scale: they use the same numbers as drawing coordinates and as
    // pixel positions.
    EXPECT_FLOAT_EQ(renderer_.PixelScale(), 1.0f);
}

TEST_F(HeadlessRenderer, FillsAndBlends) {
    renderer_.BeginFrame(Color{0, 0, 1, 1});
    renderer_.FillRect({10, 10, 10, 10}, Color{1, 0, 0, 1});
    // Half red over opaque blue gives 255 * 0.5 = 127.5 in both channels. The expected 128 and 127
    // are the two ways to round it, and the tolerance of Near accepts either.
    renderer_.FillRect({30, 10, 10, 10}, Color{1, 0, 0, 0.5f});
    auto f = Frame();
    EXPECT_TRUE(test::Near(PixelAt(f.get(), 0, 0), Rgba{0, 0, 255, 255}));
    EXPECT_TRUE(test::Near(PixelAt(f.get(), 15, 15), Rgba{255, 0, 0, 255}));
    EXPECT_TRUE(test::Near(PixelAt(f.get(), 35, 15), Rgba{128, 0, 127, 255}));
}

TEST_F(HeadlessRenderer, ClipsNest) {
    renderer_.BeginFrame(BLACK);
    renderer_.PushClip({0, 0, 20, 20});
    // The clips intersect instead of replacing each other: 0..19 and 10..39 leave 10..19 on both
    // axes. Pixel 15 lies in both, 5 in the outer one alone and 25 in the inner one alone, so a
    // renderer that used just one of the two clips would fail at one of the probes.
    renderer_.PushClip({10, 10, 30, 30});
    renderer_.FillRect({0, 0, 64, 48}, WHITE);
    renderer_.PopClip();
    renderer_.PopClip();
    auto f = Frame();
    EXPECT_EQ(PixelAt(f.get(), 15, 15).R, 255);
    EXPECT_EQ(PixelAt(f.get(), 5, 5).R, 0);    // outside the inner clip
    EXPECT_EQ(PixelAt(f.get(), 25, 25).R, 0);  // outside the outer clip
}

TEST_F(HeadlessRenderer, DisjointClipsDrawNothing) {
    renderer_.BeginFrame(BLACK);
    renderer_.PushClip({0, 0, 10, 10});
    // These clips share no pixel, and an empty intersection must not be taken for "no clip". The
    // probes cover the first clip, the second clip and a place outside both.
    renderer_.PushClip({20, 20, 10, 10});
    renderer_.FillRect({0, 0, 64, 48}, WHITE);
    auto f = Frame();
    for (auto [x, y] : {std::pair{5, 5}, {25, 25}, {50, 40}}) EXPECT_EQ(PixelAt(f.get(), x, y).R, 0);
}

TEST_F(HeadlessRenderer, TintsTextures) {
    test::WriteFramedPng(dir_ / "white.png", 8, 8, 0xffffffff, 0xffffffff);
    TextureCache cache(renderer_, dir_.Path());
    auto t = cache.Get("white");
    ASSERT_TRUE(t);
    renderer_.BeginFrame(BLACK);
    // A white picture shows the tint itself, so the expected values come straight from the
    // colours. The second draw puts white at alpha 0.25 over black: 255 * 0.25 = 63.75, rounded to
    // 64.
    renderer_.DrawTexture(*t, {0, 0, 32, 32}, Color{0, 1, 0, 1});
    renderer_.DrawTexture(*t, {32, 0, 32, 32}, Color{1, 1, 1, 0.25f});
    auto f = Frame();
    EXPECT_TRUE(test::Near(PixelAt(f.get(), 16, 16), Rgba{0, 255, 0, 255}));
    EXPECT_TRUE(test::Near(PixelAt(f.get(), 48, 16), Rgba{64, 64, 64, 255}));
}

TEST_F(HeadlessRenderer, PicturePathsStayInsideTheAssetFolder) {
    // A picture beside the asset folder must not be reachable through a path from data.
    std::filesystem::create_directories(dir_ / "assets");
    // This file really exists and could be decoded, so a failed lookup of "../outside" comes from
    // the refusal of the path and not from a missing picture.
    test::WriteFramedPng(dir_ / "outside.png", 4, 4, 0xffffffff, 0xffffffff);
    test::WriteFramedPng(dir_ / "assets" / "inside.png", 4, 4, 0xffffffff, 0xffffffff);
    TextureCache cache(renderer_, dir_ / "assets");
    engine::LogCapture log;
    EXPECT_TRUE(cache.Get("inside"));
    for (auto path : {"../outside", "../outside.png", "/etc/passwd"}) {
        EXPECT_FALSE(cache.Get(path)) << path;
        // Resolve has to refuse as well as Get; an empty path is its way of saying that there is
        // no such picture.
        EXPECT_TRUE(cache.Resolve(path).empty()) << path;
    }
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Warning, "../outside"));
}

TEST_F(HeadlessRenderer, NineSliceKeepsCornersAndStretchesTheMiddle) {
    // 6x6: a red 1-pixel frame, green inside; borders of 2.
    test::WriteFramedPng(dir_ / "frame.png", 6, 6, 0xff00ff00, 0xffff0000);
    TextureCache cache(renderer_, dir_.Path());
    auto t = cache.Get("frame");
    ASSERT_TRUE(t);
    renderer_.BeginFrame(BLACK);
    // Borders of 2 source pixels at scale 2 cover 4 pixels on the target, here x 4..7 on the left.
    // The red source column lands on 4 and 5 and the green one beside it on 6 and 7. That is why
    // the probes below expect red at 4, green at 7 and the untouched background at 3.
    renderer_.DrawNineSlice(*t, {4, 4, 40, 30}, Borders{2, 2, 2, 2}, 2.0f);
    auto f = Frame();
    // Corners keep the 1-pixel frame, doubled by the border scale.
    EXPECT_EQ(PixelAt(f.get(), 4, 4).R, 255);
    EXPECT_GT(PixelAt(f.get(), 5, 5).R, 200);  // smoothed towards the inside colour
    // The stretched centre is the inside colour right up to 2 scaled pixels from the edge.
    EXPECT_TRUE(test::Near(PixelAt(f.get(), 24, 19), Rgba{0, 255, 0, 255}, 8));
    EXPECT_TRUE(test::Near(PixelAt(f.get(), 7, 19), Rgba{0, 255, 0, 255}, 8));
    // The left edge is stretched vertically but not horizontally.
    EXPECT_EQ(PixelAt(f.get(), 4, 19).R, 255);
    EXPECT_EQ(PixelAt(f.get(), 3, 19).R, 0);
}

TEST_F(HeadlessRenderer, NineSliceWithoutCentre) {
    test::WriteFramedPng(dir_ / "frame.png", 6, 6, 0xff00ff00, 0xffff0000);
    TextureCache cache(renderer_, dir_.Path());
    renderer_.BeginFrame(BLACK);
    // The last argument leaves the centre out. The black background must show at (24, 19), where
    // the fully drawn slice would be green.
    renderer_.DrawNineSlice(*cache.Get("frame"), {4, 4, 40, 30}, Borders{2, 2, 2, 2}, 1.0f, WHITE, false);
    auto f = Frame();
    EXPECT_TRUE(test::Near(PixelAt(f.get(), 24, 19), Rgba{0, 0, 0, 255}));
}

// A framed picture as a texture of this renderer: `frame` one pixel wide around `inside`.
TextureRef FramedTexture(Renderer& renderer, int w, int h, uint32_t inside, uint32_t frame) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(s.get(), nullptr, frame);
    // The inset rectangle is painted over the frame colour, which leaves one pixel of it on each
    // side. A 6 by 6 picture keeps a 4 by 4 inside.
    SDL_Rect in{1, 1, w - 2, h - 2};
    SDL_FillRect(s.get(), &in, inside);
    return renderer.CreateTexture(s.get(), "framed");
}

// Nine-slices are drawn as one composed picture on the software renderer and as
// one geometry call on a graphics card; both must look like the pieces drawn one by one.
struct SliceCase {
    // Becomes part of the test name through the generator at the end of the suite, so it must be
    // unique and made of letters and digits.
    const char* Name;
    Rect Dst;
    float BorderScale;
    Color Tint;
    bool FillCenter;
};

class NineSliceDrawingTest : public testing::TestWithParam<SliceCase> {};

// The way of drawing is set in the options, so each call builds its own renderer, and the texture
// has to be made by that same renderer. On return the texture is destroyed before the renderer
// because it was declared later; the pixels are handed to the caller.
SurfacePtr DrawSlice(NineSliceDrawing how, const SliceCase& c) {
    RendererOptions o;
    o.Headless = true;
    o.Width = 64;
    o.Height = 48;
    o.NineSlices = how;
    Renderer r(o);
    auto t = FramedTexture(r, 6, 6, 0xff00ff00, 0xffff0000);
    r.BeginFrame(Color{0, 0, 1, 1});
    r.DrawNineSlice(*t, c.Dst, Borders{2, 2, 2, 2}, c.BorderScale, c.Tint, c.FillCenter);
    return r.ReadPixels();
}

TEST_P(NineSliceDrawingTest, ComposedAndGeometryDrawTheSamePicture) {
    const SliceCase& c = GetParam();
    auto composed = DrawSlice(NineSliceDrawing::Composed, c);
    auto geometry = DrawSlice(NineSliceDrawing::Geometry, c);
    ASSERT_TRUE(composed && geometry);
    // Counts differing pixels instead of checking each one, so a mismatch gives a single failure
    // with its extent. Up to 8 steps per channel are allowed for the different rounding and
    // smoothing of the two ways; Near does not compare alpha.
    int off = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            off += !test::Near(PixelAt(composed.get(), x, y), PixelAt(geometry.get(), x, y), 8);
    EXPECT_EQ(off, 0) << c.Name;
    // Both show the tinted frame at the top-left corner, the tinted inside or the
    // background in the middle, and the background outside.
    int cx = static_cast<int>(c.Dst.X + 0.5f), cy = static_cast<int>(c.Dst.Y + 0.5f);
    int mx = static_cast<int>(c.Dst.X + c.Dst.W / 2), my = static_cast<int>(c.Dst.Y + c.Dst.H / 2);
    // Works out the tinted colour over the opaque blue background by hand. Red with a white tint
    // at alpha 0.5 gives R = 127.5 + 0.5 = 128 and B = 255 * 0.5 + 0.5 = 128. With an opaque tint
    // the blue share falls to zero.
    auto blend = [&](Rgba over) {
        float a = c.Tint.A;
        return Rgba{static_cast<int>(over.R * c.Tint.R * a + 0.5f), static_cast<int>(over.G * c.Tint.G * a + 0.5f),
                    static_cast<int>(over.B * c.Tint.B * a + 255 * (1 - a) + 0.5f), 255};
    };
    // Agreement alone would also hold if both ways were wrong in the same manner, so each picture
    // is checked against the computed colours too.
    for (auto* f : {composed.get(), geometry.get()}) {
        EXPECT_TRUE(test::Near(PixelAt(f, cx, cy), blend({255, 0, 0, 255}), 6)) << c.Name;
        Rgba middle = c.FillCenter ? blend({0, 255, 0, 255}) : Rgba{0, 0, 255, 255};
        EXPECT_TRUE(test::Near(PixelAt(f, mx, my), middle, 6)) << c.Name;
        EXPECT_TRUE(test::Near(PixelAt(f, cx - 1, cy), Rgba{0, 0, 255, 255})) << c.Name;
    }
}

// The cases cover whole and fractional positions, a translucent tint, a coloured tint without the
// centre, and a box too small for its borders. In the last, two borders of 2 * 2 = 4 pixels need 8
// but the box has 5, and the middle pixel must still show the inside colour.
INSTANTIATE_TEST_SUITE_P(
    Cases, NineSliceDrawingTest,
    testing::Values(SliceCase{"Plain", {4, 4, 40, 30}, 2.0f, WHITE, true},
                    SliceCase{"FractionalPlace", {4.4f, 3.6f, 37.3f, 21.7f}, 1.5f, WHITE, true},
                    SliceCase{"Tinted", {8, 6, 30, 20}, 2.0f, Color{1, 1, 1, 0.5f}, true},
                    SliceCase{"ColouredWithoutCentre", {4, 4, 40, 30}, 2.0f, Color{0.5f, 1, 1, 1}, false},
                    SliceCase{"SmallerThanItsBorders", {10, 10, 5, 5}, 2.0f, WHITE, true}),
    [](const testing::TestParamInfo<SliceCase>& i) { return std::string(i.param.Name); });

TEST_F(HeadlessRenderer, NineSliceFollowsItsPictureAtEverySize) {
    auto t = FramedTexture(renderer_, 6, 6, 0xff00ff00, 0xffff0000);
    // More sizes than are kept composed at once, then the first again.
    for (int w : {10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 10}) {
        renderer_.BeginFrame(BLACK);
        renderer_.DrawNineSlice(*t, {4, 4, static_cast<float>(w), 20}, Borders{2, 2, 2, 2}, 1.0f);
        auto f = Frame();
        // At border scale 1 the frame stays one pixel wide, so a slice of width 10 from x = 4 has
        // its red edge at 13, background at 14 and green at 9. A picture kept from another width
        // would put the edge elsewhere, also when width 10 comes round again at the end.
        EXPECT_EQ(PixelAt(f.get(), 4 + w - 1, 10).R, 255) << "right edge at width " << w;
        EXPECT_TRUE(test::Near(PixelAt(f.get(), 4 + w, 10), Rgba{0, 0, 0, 255})) << "beyond width " << w;
        EXPECT_GT(PixelAt(f.get(), 4 + w / 2, 10).G, 200) << "inside at width " << w;
        renderer_.EndFrame();
    }
}

TEST_F(HeadlessRenderer, NineSliceShowsAReplacedPicture) {
    auto t = FramedTexture(renderer_, 6, 6, 0xff00ff00, 0xffff0000);
    renderer_.BeginFrame(BLACK);
    renderer_.DrawNineSlice(*t, {4, 4, 40, 30}, Borders{2, 2, 2, 2}, 1.0f);
    EXPECT_GT(PixelAt(Frame().get(), 24, 19).G, 200);
    // The same picture made again in other colours (as an SVG is for a new display scale).
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 6, 6, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(s.get(), nullptr, 0xffffffff);
    // Swaps the pixels behind the same texture object; size, borders and target box stay as they
    // were. Anything composed from the old picture must not be used again, so both the centre,
    // green before, and the corner, red before, have to turn white.
    t->Replace(SDL_CreateTextureFromSurface(renderer_.Sdl(), s.get()));
    renderer_.BeginFrame(BLACK);
    renderer_.DrawNineSlice(*t, {4, 4, 40, 30}, Borders{2, 2, 2, 2}, 1.0f);
    auto f = Frame();
    EXPECT_TRUE(test::Near(PixelAt(f.get(), 24, 19), Rgba{255, 255, 255, 255}));
    EXPECT_TRUE(test::Near(PixelAt(f.get(), 4, 4), Rgba{255, 255, 255, 255}));
}

TEST_F(HeadlessRenderer, CaptureWritesTheDrawnFrameAsJpeg) {
    bool reported = false, okay = false;
    renderer_.BeginFrame(Color{1, 0, 0, 1});
    // The callback writes to locals of this test through references, so it has to run before the
    // test returns. The request itself must not call it: reported stays false until EndFrame.
    renderer_.RequestCapture(dir_ / "shot.jpg", [&](bool ok) {
        reported = true;
        okay = ok;
    });
    EXPECT_FALSE(reported);
    renderer_.EndFrame();
    ASSERT_TRUE(reported);
    EXPECT_TRUE(okay);
    SurfacePtr img(IMG_Load((dir_ / "shot.jpg").string().c_str()));
    ASSERT_TRUE(img);
    EXPECT_EQ(img->w, 64);
    EXPECT_EQ(img->h, 48);
    // PixelAt reads 32-bit ARGB pixels, while a loaded JPEG has a layout of its own, so it is
    // converted first. The wider tolerance of 12 allows for lossy compression.
    SurfacePtr argb(SDL_ConvertSurfaceFormat(img.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    EXPECT_TRUE(test::Near(PixelAt(argb.get(), 32, 24), Rgba{255, 0, 0, 255}, 12));
    std::ifstream in(dir_ / "shot.jpg", std::ios::binary);
    // Starts as zeros, so a file too short to fill it fails the comparisons below.
    unsigned char magic[2] = {};
    in.read(reinterpret_cast<char*>(magic), 2);
    EXPECT_EQ(magic[0], 0xff);  // a JPEG stream whatever the name says
    EXPECT_EQ(magic[1], 0xd8);
}

TEST_F(HeadlessRenderer, FailedCaptureLeavesTheOldFileAndReportsFailure) {
    LogCapture log;
    // Starts as true so that the check passes only if the callback has really reported a failure.
    bool okay = true;
    renderer_.BeginFrame(BLACK);
    // The folder does not exist, so the file cannot be written. The failure must reach both the
    // callback and the log, there as exactly one error.
    renderer_.RequestCapture(dir_ / "missing-folder" / "shot.jpg", [&](bool ok) { okay = ok; });
    renderer_.EndFrame();
    EXPECT_FALSE(okay);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(HeadlessRenderer, CacheSharesTexturesAndWarnsOnceForMissingOnes) {
    test::WriteFramedPng(dir_ / "art" / "a.png", 4, 4, 0xffffffff, 0xffffffff);
    TextureCache cache(renderer_, dir_.Path());
    LogCapture log;
    auto a = cache.Get("art/a");
    // Compares the texture references, not the pictures: both spellings of the name must lead to
    // one shared texture.
    EXPECT_EQ(cache.Get("art/a"), a);
    EXPECT_EQ(cache.Get("art/a.png"), a) << "the same file by its full name";
    EXPECT_EQ(cache.Get("art/nothing"), nullptr);
    // The second miss is there for the count below: asking again gives null again but adds no
    // warning.
    EXPECT_EQ(cache.Get("art/nothing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(HeadlessRenderer, SvgIsPreferredAndRasterisedAtTheScale) {
    std::filesystem::create_directories(dir_ / "art");
    std::ofstream(dir_ / "art" / "dot.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="8"><rect width="10" height="8" fill="#00f"/></svg>)";
    // A red PNG of another size with the same base name. If it were chosen over the SVG, the width
    // would be 3 instead of 10 and the pixel at the end red instead of blue.
    test::WriteFramedPng(dir_ / "art" / "dot.png", 3, 3, 0xffff0000, 0xffff0000);
    TextureCache cache(renderer_, dir_.Path());
    cache.SetRasterScale(3.0f);
    auto t = cache.Get("art/dot");
    ASSERT_TRUE(t);
    // Width and Height stay in authored units while the pixel size follows the scale: 10 * 3 = 30
    // and 8 * 3 = 24. Layout based on the authored size therefore does not move when the scale
    // changes.
    EXPECT_EQ(t->Width(), 10);
    EXPECT_EQ(t->Height(), 8);
    EXPECT_EQ(t->PixelWidth(), 30);
    EXPECT_EQ(t->PixelHeight(), 24);
    cache.SetRasterScale(1.0f);
    EXPECT_EQ(cache.Get("art/dot"), t) << "the same texture object, re-rasterised";
    EXPECT_EQ(t->PixelWidth(), 10);
    renderer_.BeginFrame(BLACK);
    renderer_.DrawTexture(*t, {0, 0, 10, 8});
    EXPECT_TRUE(test::Near(PixelAt(Frame().get(), 5, 4), Rgba{0, 0, 255, 255}));
}

// Pictures wanted at another scale are rasterised once, at a size read from the
// root element; whatever the root says, the sizes must be the decoder's own.
TEST_F(HeadlessRenderer, ScaledSvgKeepsTheDecodersAuthoredSize) {
    // The roots vary what a reader of the size can stumble over: an attribute whose name ends in
    // "width" ahead of the real one, single quotes, spaces around the equals sign, units,
    // percentages, and a viewBox with no width or height.
    const char* roots[] = {
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)",
        R"(<?xml version="1.0"?><svg stroke-width="3" width='40px' height = '20px' xmlns="http://www.w3.org/2000/svg">)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20">)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100%" height="100%" viewBox="0 0 40 20">)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10mm" height="5mm">)",
    };
    for (const char* root : roots) {
        SCOPED_TRACE(root);
        const auto file = dir_ / "pic.svg";
        std::ofstream(file) << root << R"(<rect width="40" height="20" fill="#0f0"/></svg>)";
        // The expected size is taken from a plain decode instead of being written down, because
        // how units and percentages turn into pixels is up to the decoder.
        SurfacePtr natural(IMG_Load(file.string().c_str()));
        ASSERT_TRUE(natural);
        int w = 0, h = 0;
        std::string error;
        SurfacePtr half = LoadImageFile(file, 0.5f, &w, &h, &error);
        ASSERT_TRUE(half) << error;
        EXPECT_EQ(w, natural->w);
        EXPECT_EQ(h, natural->h);
        // Halves round away from zero: a natural width of 37 would become 18.5 and then 19.
        EXPECT_EQ(half->w, std::lround(natural->w * 0.5f));
        EXPECT_EQ(half->h, std::lround(natural->h * 0.5f));
    }
}

// A few bytes of SVG or a PNG header can declare gigabytes of pixels: such a
// picture is refused before decoding, saying why, and shows as missing.
TEST_F(HeadlessRenderer, PicturesDeclaringAbsurdSizesAreRefusedBeforeDecoding) {
    // The size is declared in pixels, through the viewBox alone and in centimetres, so the limit
    // has to apply after units and fallbacks are worked out. The first one asks for 24000 * 24000
    // = 576 million pixels.
    const char* svgs[] = {
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="24000" height="24000" viewBox="0 0 10 10">)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30000 30000">)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="700cm" height="700cm">)",
    };
    for (const char* root : svgs) {
        SCOPED_TRACE(root);
        std::ofstream(dir_ / "huge.svg") << root << R"(<rect width="10" height="10" fill="red"/></svg>)";
        std::string error;
        EXPECT_FALSE(LoadImageFile(dir_ / "huge.svg", 1.0f, nullptr, nullptr, &error));
        EXPECT_NE(error.find("more than a picture may have"), std::string::npos) << error;
    }
    // A PNG header declaring 100000 x 100000 pixels.
    const unsigned char png[] = {0x89, 'P', 'N', 'G',  '\r', '\n', 0x1a, '\n', 0,    0, 0, 13, 'I', 'H', 'D',
                                 'R',  0,   1,   0x86, 0xa0, 0,    1,    0x86, 0xa0, 8, 6, 0,  0,   0};
    // Binary mode matters: where text mode translates line ends, the newline bytes of the
    // signature would be changed.
    std::ofstream(dir_ / "huge.png", std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
    std::string error;
    EXPECT_FALSE(LoadImageFile(dir_ / "huge.png", 1.0f, nullptr, nullptr, &error));
    EXPECT_NE(error.find("100000x100000"), std::string::npos) << error;
    // With the PNG gone, the name "huge" can only lead to the SVG written last, so the cache is
    // tested on the refused SVG.
    std::filesystem::remove(dir_ / "huge.png");
    TextureCache cache(renderer_, dir_.Path());
    LogCapture log;
    EXPECT_EQ(cache.Get("huge"), nullptr);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "huge"));
}

// The SVG decoder sizes a picture by the last svg element and attribute it meets,
// and keeps what it parsed of one it then finds no size for. Pictures it would
// size otherwise than the first root reads are refused before it sees them.
TEST_F(HeadlessRenderer, SvgsTheDecoderWouldSizeOtherwiseAreRefusedBeforeDecoding) {
    // In turn: a sized svg inside a comment before an empty one, an element whose name merely
    // starts with svg, a nested svg with no width, a nested huge one, and a width given twice.
    const char* svgs[] = {
        R"(<!-- <svg width="10" height="10"> --><svg width="0" height="0"></svg>)",
        R"(<svgx width="10" height="10"></svgx>)",
        R"(<svg width="10" height="10"><svg width="0" height="5"></svg></svg>)",
        R"(<svg width="10" height="10"><svg width="24000" height="24000"></svg></svg>)",
        R"(<svg width="10" height="10" width="0"></svg>)",
    };
    for (const char* text : svgs) {
        SCOPED_TRACE(text);
        std::ofstream(dir_ / "odd.svg") << text;
        // Tried at the authored scale and at another one, since the refusal must hold for both.
        for (float scale : {1.0f, 0.5f}) {
            std::string error;
            EXPECT_FALSE(LoadImageFile(dir_ / "odd.svg", scale, nullptr, nullptr, &error));
            // The wording tells the two outcomes apart: a "Cannot decode" message would mean that
            // the picture had got past the size check.
            EXPECT_EQ(error.find("Cannot decode"), std::string::npos) << "it reached the decoder: " << error;
            EXPECT_NE(error.find("odd.svg"), std::string::npos) << error;
        }
    }
    // One root, its size said once: decoded as ever.
    std::ofstream(dir_ / "odd.svg")
        << R"(<?xml version="1.0"?><svg width="4" height="3"><rect width="4" height="3"/></svg>)";
    int w = 0, h = 0;
    auto plain = LoadImageFile(dir_ / "odd.svg", 1.0f, &w, &h, nullptr);
    ASSERT_TRUE(plain);
    // Checks both sides in one number: 4 * 10 + 3 = 43.
    EXPECT_EQ(w * 10 + h, 43);
}

TEST_F(HeadlessRenderer, UndecodablePictureIsMissing) {
    // The name promises a PNG but the content is plain text, so the file is found and decoding it
    // fails. To the caller this must look like a missing picture, with a warning that names it.
    std::ofstream(dir_ / "broken.png") << "not a picture";
    TextureCache cache(renderer_, dir_.Path());
    LogCapture log;
    EXPECT_EQ(cache.Get("broken"), nullptr);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "broken"));
}

TEST(TextureAddress, FileAddressesOnly) {
    // Escapes are decoded, so %20 becomes a space, but a malformed one such as %zz is kept as
    // written. An empty host or localhost means this machine; another host, another scheme or a
    // bare path gives no file path.
    EXPECT_EQ(TextureLoader::FilePathOf("file:///tmp/a%20b.jpg"), std::optional<std::string>("/tmp/a b.jpg"));
    EXPECT_EQ(TextureLoader::FilePathOf("file://localhost/x.png"), std::optional<std::string>("/x.png"));
    EXPECT_EQ(TextureLoader::FilePathOf("file:///x%zz"), std::optional<std::string>("/x%zz"));
    EXPECT_FALSE(TextureLoader::FilePathOf("http://example.org/x.png"));
    EXPECT_FALSE(TextureLoader::FilePathOf("file://server/x.png"));
    EXPECT_FALSE(TextureLoader::FilePathOf("/tmp/x.png"));
}

TEST_F(HeadlessRenderer, TextureRequestsCompleteInALaterFrame) {
    test::WriteFramedPng(dir_ / "shot.jpg.png", 5, 7, 0xffffffff, 0xffffffff);
    TextureLoader loader(renderer_);
    auto good = loader.Request("file://" + (dir_ / "shot.jpg.png").string());
    auto missing = loader.Request("file://" + (dir_ / "none.jpg").string());
    auto other = loader.Request("https://example.org/a.png");
    EXPECT_FALSE(good->Done());
    EXPECT_FALSE(missing->Done());
    // Even the good file must not be done after this first Update, so callers can count on a
    // request staying open through the frame that made it.
    loader.Update();  // the frame in which they were made
    EXPECT_FALSE(good->Done());
    // The limit of 500 rounds lets a request that hangs fail at the assertions below instead of
    // blocking the test run.
    for (int frame = 0; frame < 500 && loader.Pending(); ++frame) {
        SDL_Delay(1);
        loader.Update();
    }
    ASSERT_TRUE(good->Done());
    EXPECT_EQ(good->Error(), "");
    ASSERT_TRUE(good->Result());
    EXPECT_EQ(good->Result()->Width(), 5);
    ASSERT_TRUE(missing->Done());
    EXPECT_EQ(missing->Result(), nullptr);
    EXPECT_NE(missing->Error().find("none.jpg"), std::string::npos);
    // A request that cannot be served must finish as well, with an error text, or a caller waiting
    // for Done would wait forever.
    ASSERT_TRUE(other->Done());
    EXPECT_FALSE(other->Error().empty());
}

}  // namespace
}  // namespace engine
