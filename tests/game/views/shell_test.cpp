// The interface shell: the stat notice and the view fades.
#include "views_fixture.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "events/conversation_events.h"
#include "views/ui_shell.h"

namespace moonhollow_test {
namespace {

using Larkspur::Events::UIEvents;
using Larkspur::Moonhollow::SkillUpView;
using Larkspur::Moonhollow::View;

// The tests raise UIEvents, or fade a View directly, and read the alpha, text and screen
// rectangles that result. The interface is loaded in the constructor, so the paths given to Get
// exist before a test body starts. Changes expected at once are checked without advancing a frame;
// fades are checked by moving simulated time to the middle and then beyond the end.
class ShellTest : public ViewsFixture {
protected:
    ShellTest() { LoadInterface(); }
};

TEST_F(ShellTest, TheNoticeShowsTheChangeWithItsSign) {
    auto& text = Get<engine::Text>("Notices/SkillUp");
    // Zero takes a plus sign, so the sign is decided by "not negative" and not by "greater than
    // zero".
    const std::vector<std::pair<int, std::string>> cases = {{2, "Charm +2"}, {-1, "Charm -1"}, {0, "Charm +0"}};
    for (const auto& [change, shown] : cases) {
        UIEvents::SkillUp("Charm", change);
        EXPECT_EQ(text.GetText(), shown);
    }
}

TEST_F(ShellTest, TheNoticeFadesOutOverTwoSeconds) {
    auto& group = Get<engine::CanvasGroup>("Notices/SkillUp");
    EXPECT_EQ(group.Alpha, 0.0f);
    UIEvents::SkillUp("Luck", 1);
    EXPECT_EQ(group.Alpha, 1.0f);
    run.AdvanceSeconds(1.0);
    EXPECT_NEAR(group.Alpha, 0.5f, 0.05f);
    // This makes 2.1 s in all, a little past the end, so the alpha must be exactly 0 here while
    // the middle was allowed a tolerance.
    run.AdvanceSeconds(1.1);
    EXPECT_EQ(group.Alpha, 0.0f);
}

// The notice may come while any line is up: at wide, 16:9 and tablet shapes it
// covers neither narrator bubble, the player's bubble nor the skip button.
TEST_F(ShellTest, TheNoticeCoversNoLineAtAnyScreenShape) {
    using Larkspur::Events::ConversationEvents;
    // Well over thirty characters, so it takes the large narrator bubble; the other line below has
    // 24 and takes the small one.
    const std::string longLine =
        "The bell rings, and the whole hall stands at once like startled pigeons, and then it rings "
        "again, and nobody is quite sure whether to sit down or to run for the door before the third.";
    struct Case {
        int width, height;
    };
    const Case shapes[] = {{1280, 720}, {1920, 1080}, {2560, 1080}, {1024, 768}, {2048, 1536}, {1280, 800}};
    // Strict comparisons: rectangles that merely share an edge do not overlap. One from 0 to 10
    // and one starting at 10 pass.
    auto overlaps = [](const engine::Rect& a, const engine::Rect& b) {
        return a.X < b.X + b.W && b.X < a.X + a.W && a.Y < b.Y + b.H && b.Y < a.Y + a.H;
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height);
        // The one scene is reused for each shape, so every round also checks that the layout
        // follows a change of resolution.
        run.Display().SetResolution(shape.width, shape.height, false);
        UIEvents::SkillUp("Fitness", 2);
        for (const std::string& line : {longLine, std::string("Free time! Until dinner.")}) {
            ConversationEvents::NarratorSpeech(line, {});
            run.AdvanceFrames(2);
            const auto notice = Get<engine::RectTransform>("Notices/SkillUp").ScreenRect();
            const auto banner = Get<engine::RectTransform>("UserInterface/Conversation/Narrator/Large").ScreenRect();
            EXPECT_GT(notice.W, 0.0f);
            // Both hang from the top edge, so only their sides keep them apart.
            EXPECT_LT(banner.Y, notice.Y + notice.H);
            EXPECT_GE(notice.X, 0.0f);
            EXPECT_GE(notice.Y, 0.0f);
            // Both narrator bubbles are checked for either line, whichever of them is showing,
            // since a hidden one still has its rectangle.
            for (const char* other : {"UserInterface/Conversation/Narrator/Large",
                                      "UserInterface/Conversation/Narrator/Small", "Sidebar/Skip"}) {
                SCOPED_TRACE(other);
                EXPECT_FALSE(overlaps(notice, Get<engine::RectTransform>(other).ScreenRect()));
            }
        }
        ConversationEvents::PlayerSpeech("Pimsy", longLine, {});
        run.AdvanceFrames(2);
        EXPECT_FALSE(overlaps(Get<engine::RectTransform>("Notices/SkillUp").ScreenRect(),
                              Get<engine::RectTransform>("UserInterface/Conversation/Player").ScreenRect()));
    }
}

TEST_F(ShellTest, AFadeLastsHalfASecondAndCallsBackOnce) {
    auto& group = Get<engine::CanvasGroup>("UserInterface/Conversation");
    auto& view = Get<View>("UserInterface/Conversation");
    int calls = 0;
    view.FadeIn([&] { ++calls; });
    EXPECT_LT(group.Alpha, 0.05f) << "an opaque view first drops to nothing (and takes its first step at once)";
    run.AdvanceSeconds(0.25);
    EXPECT_NEAR(group.Alpha, 0.5f, 0.05f);
    EXPECT_TRUE(view.isFading);
    // With the 0.25 s before this makes 0.55 s, just past the half second a fade takes.
    run.AdvanceSeconds(0.3);
    EXPECT_EQ(group.Alpha, 1.0f);
    EXPECT_FALSE(view.isFading);
    // A further half second with nothing to fade, so that a callback repeated after the end would
    // be counted.
    run.AdvanceSeconds(0.5);
    EXPECT_EQ(calls, 1);
}

TEST_F(ShellTest, HidingTheInterfaceHidesTheConversationAndTheSkipButton) {
    auto& root = Get<engine::CanvasGroup>("UserInterface");
    auto& skip = Get<engine::CanvasGroup>("Sidebar/Skip");
    // Shown first, so that the alpha of 0 at the end is known to come from Hide.
    UIEvents::ShowSkipButton();
    EXPECT_EQ(root.Alpha, 1.0f);
    EXPECT_EQ(skip.Alpha, 1.0f);
    UIEvents::Hide();
    EXPECT_EQ(root.Alpha, 0.0f);
    // Being transparent is not enough: the hidden interface must also stop taking pointer input.
    EXPECT_FALSE(root.BlocksRaycasts);
    EXPECT_EQ(skip.Alpha, 0.0f);
}

}  // namespace
}  // namespace moonhollow_test
