// F1 opens the controls from the title and in a story (which waits under
// them); F1, Escape and Back close them.
#include "events/story_status.h"
#include "reader/help_screen.h"
#include "support/menu_flow.h"

#include <gtest/gtest.h>

namespace moonhollow_test {
namespace {

using Larkspur::Moonhollow::Help;
using Larkspur::Moonhollow::StoryStatus;

class HelpTest : public MenuFlow {};

TEST_F(HelpTest, F1OpensItOnTheTitleAndEscapeClosesIt) {
    flow.Boot();
    flow.Release(engine::Key::F1);
    AwaitScreen(Help::SCENE);
    flow.Release(engine::Key::Escape);
    flow.Settle();
    EXPECT_FALSE(flow.IsLoaded(Help::SCENE));
    EXPECT_EQ(flow.ActiveScene(), "Title");
}

TEST_F(HelpTest, InAStoryTheStoryWaitsUnderItUntilF1OrBackClosesIt) {
    StartGame();
    for (const char* close : {"F1", "Back"}) {
        flow.Release(engine::Key::F1);
        AwaitScreen(Help::SCENE);
        EXPECT_TRUE(StoryStatus::Current().Paused) << close;
        if (std::string(close) == "F1")
            flow.Release(engine::Key::F1);
        else
            Press("Help/Back");
        flow.Settle();
        EXPECT_FALSE(flow.IsLoaded(Help::SCENE)) << close;
        EXPECT_FALSE(StoryStatus::Current().Paused) << close;
    }
    flow.Press();
    EXPECT_EQ(flow.StoryContinues(), 1);
}

}  // namespace
}  // namespace moonhollow_test
