// At launch the title loads behind the loading screen; its pictures are decoded
// while the loading screen holds it, so the title's first frame decodes none.
#include "engine/graphics.h"
#include "support/flow.h"
#include "support/headless_graphics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

using moonhollow_test::Flow;

class TitlePictures : public ::testing::Test {
protected:
    TitlePictures() { gfx = moonhollow_test::HeadlessGraphics(flow.Run().GetRuntime(), 1280, 720); }
    ~TitlePictures() override {
        flow.Run().GetRuntime().Shutdown();
        gfx.reset();
    }
    engine::TextureCache& Cache() { return gfx->Textures(); }

    Flow flow;
    std::unique_ptr<engine::Graphics> gfx;
};

TEST_F(TitlePictures, AreDecodedWhileTheLoadingScreenHoldsTheTitle) {
    flow.Scenes().LoadNow("Start");
    flow.Frames(1);
    const size_t startOnly = Cache().Size();  // the loading screen's own pictures
    flow.Frames(2);
    ASSERT_TRUE(flow.Loading().isLoading());
    ASSERT_FALSE(flow.IsLoaded("Title"));
    ASSERT_GT(Cache().Pending(), 0u) << "the title's pictures are asked for as soon as its file is read";

    // Frames take no real time here; give the workers theirs.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Cache().Pending() > 0 && std::chrono::steady_clock::now() < until) {
        Cache().Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(Cache().Pending(), 0u);
    ASSERT_TRUE(flow.Loading().isLoading()) << "still held";
    const size_t withTitle = Cache().Size();
    EXPECT_GT(withTitle, startOnly);
    EXPECT_TRUE(Cache().Loaded("art/backgrounds/Title"));

    ASSERT_TRUE(flow.Run().AdvanceUntil([&] { return flow.ActiveScene() == "Title"; }, 200));
    flow.Frames(2);
    EXPECT_EQ(Cache().Size(), withTitle) << "the title's first frames decoded a picture";
}

}  // namespace
