// The monkey's stuck-screen watch: still only when no picture it did not know
// came up for the whole while, whatever else the screen does.
#include "stillness_watch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

using Larkspur::Moonhollow::Play::StillnessWatch;

namespace {

// Feeds ten samples a second for `seconds`, the picture given by `at`, and
// says when (if ever) the watch first called the screen still.
double FirstStill(
    StillnessWatch& watch, double seconds, const std::function<std::uint64_t(int)>& at,
    const std::function<std::string(int)>& scene = [](int) { return std::string("Room"); }) {
    for (int i = 0; i <= int(seconds * 10); ++i) {
        const double now = i / 10.0;
        watch.Saw(now, at(i), scene(i));
        if (watch.Still(now)) return now;
    }
    return -1;
}

}  // namespace

TEST(StillnessWatch, ScreensThatOnlyRepeatThemselvesAreStillAfterTheWhile) {
    struct Case {
        const char* what;
        std::function<std::uint64_t(int)> picture;
    };
    const Case cases[] = {
        {"one picture", [](int) { return 7u; }},
        {"a caret blinking", [](int i) { return std::uint64_t((i / 5) % 2); }},
        {"a glow looping over 40 pictures", [](int i) { return std::uint64_t(i % 40); }},
        // A button lit and dark again as the pointer passes, now and then.
        {"a passing highlight", [](int i) { return std::uint64_t(i % 97 < 3 ? 2 : 1); }},
    };
    for (const auto& c : cases) {
        StillnessWatch watch(120);
        const double still = FirstStill(watch, 300, c.picture);
        EXPECT_GE(still, 120) << c.what;
        EXPECT_LT(still, 125) << c.what;
    }
}

TEST(StillnessWatch, SlowButMovingScreensAreNeverStill) {
    // A picture it has not seen once every 100 s: a slow screen that still moves on.
    StillnessWatch slow(120);
    EXPECT_EQ(FirstStill(slow, 600, [](int i) { return std::uint64_t(i / 1000); }), -1);
    // Drifting clouds: new pictures all the time.
    StillnessWatch drifting(120);
    EXPECT_EQ(FirstStill(drifting, 600, [](int i) { return std::uint64_t(i); }), -1);
    // Two scenes taking turns every minute with the same picture: each change is a sign of life.
    StillnessWatch scenes(120);
    EXPECT_EQ(
        FirstStill(
            scenes, 600, [](int) { return 1u; }, [](int i) { return std::string((i / 600) % 2 ? "Title" : "Room"); }),
        -1);
}

TEST(StillnessWatch, APictureGoneForTheWholeWhileCountsAsNewAgainAndResetStartsOver) {
    StillnessWatch watch(120);
    watch.Saw(0, 1, "Room");
    watch.Saw(10, 2, "Room");
    EXPECT_TRUE(watch.Knows(100, 1));
    EXPECT_FALSE(watch.Knows(100, 3));
    EXPECT_FALSE(watch.Knows(121, 1));  // last shown at 0
    watch.Saw(125, 1, "Room");          // so showing it now is news
    EXPECT_FALSE(watch.Still(200));
    EXPECT_TRUE(watch.Still(245));
    watch.Reset(245);
    EXPECT_FALSE(watch.Still(300));
    EXPECT_FALSE(watch.Knows(300, 1));
}
