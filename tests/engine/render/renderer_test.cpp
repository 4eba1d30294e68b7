#include "engine/render/renderer.h"

#include "engine/log.h"
#include "engine/render/texture_cache.h"
#include "engine/render/texture_request.h"
#include "render_test_support.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

using test::PixelAt;
using test::Rgba;

class HeadlessRenderer : public testing::Test {
protected:
    HeadlessRenderer() : renderer_(Options()) {}
    static RendererOptions Options() {
        RendererOptions o;
        o.Headless = true;
        o.Width = 64;
        o.Height = 48;
        return o;
    }
    SurfacePtr Frame() { return renderer_.ReadPixels(); }

    test::ScratchDir dir_;
    Renderer renderer_;
};

TEST_F(HeadlessRenderer, HasTheFixedSizeAndNoWindow) {
    EXPECT_TRUE(renderer_.Headless());
    EXPECT_EQ(renderer_.Window(), nullptr);
    EXPECT_EQ(renderer_.Width(), 64);
    EXPECT_EQ(renderer_.Height(), 48);
    EXPECT_FLOAT_EQ(renderer_.PixelScale(), 1.0f);
}

TEST_F(HeadlessRenderer, FillsAndBlends) {
    renderer_.BeginFrame(Color{0, 0, 1, 1});
    renderer_.FillRect({10, 10, 10, 10}, Color{1, 0, 0, 1});
    renderer_.FillRect({30, 10, 10, 10}, Color{1, 0, 0, 0.5f});
    auto f = Frame();
    EXPECT_TRUE(test::Near(PixelAt(f.get(), 0, 0), Rgba{0, 0, 255, 255}));
    EXPECT_TRUE(test::Near(PixelAt(f.get(), 15, 15), Rgba{255, 0, 0, 255}));
    EXPECT_TRUE(test::Near(PixelAt(f.get(), 35, 15), Rgba{128, 0, 127, 255}));
}

TEST_F(HeadlessRenderer, ClipsNest) {
    renderer_.BeginFrame(BLACK);
    renderer_.PushClip({0, 0, 20, 20});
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
    renderer_.DrawTexture(*t, {0, 0, 32, 32}, Color{0, 1, 0, 1});
    renderer_.DrawTexture(*t, {32, 0, 32, 32}, Color{1, 1, 1, 0.25f});
    auto f = Frame();
    EXPECT_TRUE(test::Near(PixelAt(f.get(), 16, 16), Rgba{0, 255, 0, 255}));
    EXPECT_TRUE(test::Near(PixelAt(f.get(), 48, 16), Rgba{64, 64, 64, 255}));
}

TEST_F(HeadlessRenderer, NineSliceKeepsCornersAndStretchesTheMiddle) {
    // 6x6: a red 1-pixel frame, green inside; borders of 2.
    test::WriteFramedPng(dir_ / "frame.png", 6, 6, 0xff00ff00, 0xffff0000);
    TextureCache cache(renderer_, dir_.Path());
    auto t = cache.Get("frame");
    ASSERT_TRUE(t);
    renderer_.BeginFrame(BLACK);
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
    renderer_.DrawNineSlice(*cache.Get("frame"), {4, 4, 40, 30}, Borders{2, 2, 2, 2}, 1.0f, WHITE, false);
    auto f = Frame();
    EXPECT_TRUE(test::Near(PixelAt(f.get(), 24, 19), Rgba{0, 0, 0, 255}));
}

TEST_F(HeadlessRenderer, CaptureWritesTheDrawnFrameAsJpeg) {
    bool reported = false, okay = false;
    renderer_.BeginFrame(Color{1, 0, 0, 1});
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
    SurfacePtr argb(SDL_ConvertSurfaceFormat(img.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    EXPECT_TRUE(test::Near(PixelAt(argb.get(), 32, 24), Rgba{255, 0, 0, 255}, 12));
    std::ifstream in(dir_ / "shot.jpg", std::ios::binary);
    unsigned char magic[2] = {};
    in.read(reinterpret_cast<char*>(magic), 2);
    EXPECT_EQ(magic[0], 0xff);  // a JPEG stream whatever the name says
    EXPECT_EQ(magic[1], 0xd8);
}

TEST_F(HeadlessRenderer, FailedCaptureLeavesTheOldFileAndReportsFailure) {
    LogCapture log;
    bool okay = true;
    renderer_.BeginFrame(BLACK);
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
    EXPECT_EQ(cache.Get("art/a"), a);
    EXPECT_EQ(cache.Get("art/a.png"), a) << "the same file by its full name";
    EXPECT_EQ(cache.Get("art/nothing"), nullptr);
    EXPECT_EQ(cache.Get("art/nothing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(HeadlessRenderer, SvgIsPreferredAndRasterisedAtTheScale) {
    std::filesystem::create_directories(dir_ / "art");
    std::ofstream(dir_ / "art" / "dot.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="8"><rect width="10" height="8" fill="#00f"/></svg>)";
    test::WriteFramedPng(dir_ / "art" / "dot.png", 3, 3, 0xffff0000, 0xffff0000);
    TextureCache cache(renderer_, dir_.Path());
    cache.SetRasterScale(3.0f);
    auto t = cache.Get("art/dot");
    ASSERT_TRUE(t);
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

TEST_F(HeadlessRenderer, UndecodablePictureIsMissing) {
    std::ofstream(dir_ / "broken.png") << "not a picture";
    TextureCache cache(renderer_, dir_.Path());
    LogCapture log;
    EXPECT_EQ(cache.Get("broken"), nullptr);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "broken"));
}

TEST(TextureAddress, FileAddressesOnly) {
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
    loader.Update();  // the frame in which they were made
    EXPECT_FALSE(good->Done());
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
    ASSERT_TRUE(other->Done());
    EXPECT_FALSE(other->Error().empty());
}

}  // namespace
}  // namespace engine
