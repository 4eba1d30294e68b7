// Pictures asked for ahead: decoded on worker threads, turned into textures by
// the frame's update or by the first Get, and the same as pictures got at once.
#include "engine/log.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "render_test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace engine {
namespace {

// Sets up a scratch directory, a headless renderer and a cache reading from that directory. The
// tests write pictures under art/, ask for them mostly without the extension, and then drive the
// cache by hand through Settle, Update or Get.
class Prefetch : public testing::Test {
protected:
    Prefetch() : renderer_(Options()), cache_(renderer_, dir_.Path()) {}
    static RendererOptions Options() {
        RendererOptions o;
        o.Headless = true;
        o.Width = 32;
        o.Height = 32;
        return o;
    }
    void Svg(const std::string& name, int w, int h) {
        test::WriteFilledSvg(dir_ / ("art/" + name + ".svg"), w, h, "#00f");
    }
    void Garbage(const std::string& file) {
        std::filesystem::create_directories((dir_ / file).parent_path());
        std::ofstream(dir_ / file) << "this is no picture";
    }
    // Frame updates until every picture asked for ahead is a texture.
    void Settle() {
        // The deadline turns a decode that never ends into a failed test instead of an endless
        // loop. The failed ASSERT below leaves only this helper, so the calling test still runs
        // on.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (cache_.Pending() > 0 && std::chrono::steady_clock::now() < until) {
            cache_.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(cache_.Pending(), 0u) << "decodes did not finish";
    }

    // Declaration order is build order: cache_ is constructed from the other two, so it must stay
    // last, which also makes it the first to be destroyed.
    test::ScratchDir dir_;
    Renderer renderer_;
    TextureCache cache_;
};

// Width and Height are the picture's own size, which the raster scale leaves alone; PixelWidth and
// PixelHeight are the texture's. The 10 by 8 drawing at 2.5 keeps its 10 by 8 but has 25 by 20
// pixels.
struct PictureCase {
    const char* Path;
    float Scale;
    int Width, Height, PixelWidth, PixelHeight;
};

TEST_F(Prefetch, PicturesAskedForAheadMatchPicturesGotAtOnce) {
    test::WriteFramedPng(dir_ / "art" / "frame.png", 5, 4, 0xff00ff00, 0xffff0000);
    Svg("dot", 10, 8);
    const PictureCase cases[] = {
        {"art/frame", 1.0f, 5, 4, 5, 4},
        {"art/frame", 3.0f, 5, 4, 5, 4},  // bitmaps keep their pixels at any scale
        {"art/dot", 1.0f, 10, 8, 10, 8},
        {"art/dot", 2.5f, 10, 8, 25, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Path) + " at " + std::to_string(c.Scale));
        TextureCache ahead(renderer_, dir_.Path()), direct(renderer_, dir_.Path());
        ahead.SetRasterScale(c.Scale);
        direct.SetRasterScale(c.Scale);
        ahead.Prefetch(c.Path);
        EXPECT_EQ(ahead.Pending(), 1u);
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (ahead.Pending() > 0 && std::chrono::steady_clock::now() < until) ahead.Update();
        // Asked before Get, which would load the picture itself and hide an update that had made
        // nothing.
        ASSERT_TRUE(ahead.Loaded(c.Path)) << "the frame update makes the texture without anyone drawing it";
        auto got = ahead.Get(c.Path), reference = direct.Get(c.Path);
        ASSERT_TRUE(got && reference);
        EXPECT_EQ(got->Name(), c.Path);
        EXPECT_EQ(got->Width(), c.Width);
        EXPECT_EQ(got->Height(), c.Height);
        EXPECT_EQ(got->PixelWidth(), c.PixelWidth);
        EXPECT_EQ(got->PixelHeight(), c.PixelHeight);
        EXPECT_EQ(reference->PixelWidth(), c.PixelWidth);
        EXPECT_EQ(ahead.Size(), 1u);
    }
}

TEST_F(Prefetch, GetTakesOverPicturesStillDecoding) {
    // Asked for and wanted at once, before any frame update: each Get waits for
    // its worker or decodes the picture itself, and every one arrives whole.
    for (int i = 0; i < 12; ++i) Svg("p" + std::to_string(i), 40 + i, 30);
    for (int i = 0; i < 12; ++i) cache_.Prefetch("art/p" + std::to_string(i));
    for (int i = 0; i < 12; ++i) {
        auto t = cache_.Get("art/p" + std::to_string(i));
        ASSERT_TRUE(t) << i;
        // The widths run from 40 to 51, so a picture handed out under a neighbour's name is
        // noticed.
        EXPECT_EQ(t->Width(), 40 + i);
        EXPECT_EQ(t->Height(), 30);
    }
    EXPECT_EQ(cache_.Pending(), 0u);
    EXPECT_EQ(cache_.Size(), 12u);
}

TEST_F(Prefetch, APictureRasterisedBeforeTheWindowChangedSizeIsRasterisedAgain) {
    Svg("dot", 10, 8);
    // Taken by Get after the scale changed.
    cache_.Prefetch("art/dot");
    cache_.SetRasterScale(3.0f);
    auto t = cache_.Get("art/dot");
    ASSERT_TRUE(t);
    // The scale at the time of Get counts, not the one at the request: 10 by 8 at 3 is 30 by 24.
    EXPECT_EQ(t->PixelWidth(), 30);
    EXPECT_EQ(t->PixelHeight(), 24);

    // Finished by the frame update after the scale changed.
    Svg("wide", 20, 5);
    cache_.Prefetch("art/wide");
    cache_.SetRasterScale(2.0f);
    // No Get for this picture comes before the update, so Update has to deal with the changed
    // scale: 20 by 5 at 2 must become 40 by 10.
    Settle();
    auto w = cache_.Get("art/wide");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->PixelWidth(), 40);
    EXPECT_EQ(w->PixelHeight(), 10);
    // t is still the pointer taken at scale 3, with no new Get: its texture went from 30 pixels
    // across to 10 x 2 = 20 in place.
    EXPECT_EQ(t->PixelWidth(), 20) << "the one got before follows the new scale as ever";
}

TEST_F(Prefetch, MissingAndBrokenPicturesWarnOnceAndGiveNothing) {
    // (Not an SVG: the decoder leaks what it parsed of one it cannot size.)
    Garbage("art/broken.png");
    Garbage("art/broken2.jpg");
    LogCapture log;
    for (auto path : {"art/nothing", "art/broken", "art/broken2"}) cache_.Prefetch(path);
    EXPECT_EQ(cache_.Pending(), 2u) << "nothing is decoded for a picture that is not there";
    Settle();
    EXPECT_EQ(log.Count(LogLevel::Warning), 2) << "the broken ones warn when their decode ends";
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "art/broken"));
    // Each path is asked for twice because a failure is remembered: these six calls add a single
    // warning, for art/nothing, taking the count from 2 to 3.
    for (auto path : {"art/nothing", "art/broken", "art/broken2"}) {
        EXPECT_EQ(cache_.Get(path), nullptr) << path;
        EXPECT_EQ(cache_.Get(path), nullptr) << path;
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 3) << "the missing one warns once, when it is wanted";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No picture found at art/nothing"));
}

TEST_F(Prefetch, OneFileUnderTwoNamesIsDecodedOnce) {
    test::WriteFramedPng(dir_ / "art" / "a.png", 4, 4, 0xffffffff, 0xffffffff);
    cache_.Prefetch("art/a");
    cache_.Prefetch("art/a.png");
    cache_.Prefetch("art/a");
    EXPECT_EQ(cache_.Pending(), 1u);
    auto a = cache_.Get("art/a.png");
    // Comparing pointers shows that both names share one texture, not two equal ones.
    EXPECT_EQ(cache_.Get("art/a"), a);
    EXPECT_EQ(cache_.Size(), 1u);
    cache_.Prefetch("art/a");
    EXPECT_EQ(cache_.Pending(), 0u) << "a loaded picture is not asked for again";
}

TEST_F(Prefetch, ClearDropsPicturesStillDecoding) {
    for (int i = 0; i < 8; ++i) Svg("p" + std::to_string(i), 300, 300);
    for (int i = 0; i < 8; ++i) cache_.Prefetch("art/p" + std::to_string(i));
    cache_.Clear();
    EXPECT_EQ(cache_.Pending(), 0u);
    EXPECT_EQ(cache_.Size(), 0u);
    // An update is what turns finished decodes into textures, so one that outlived Clear would
    // turn up here.
    cache_.Update();
    EXPECT_EQ(cache_.Size(), 0u) << "a decode that was under way does not come back";
    EXPECT_TRUE(cache_.Get("art/p3"));
}

}  // namespace
}  // namespace engine
