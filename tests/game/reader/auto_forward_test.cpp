// Auto-forward through the fixture story: each line waits once typed for a
// time that grows with its length, input turns it off, and so does a quiz.
#include "engine/time.h"
#include "events/story_status.h"
#include "reader/auto_forward.h"
#include "scenes/screen_openers.h"
#include "support/menu_flow.h"
#include "views/conversation.h"

#include <gtest/gtest.h>

namespace moonhollow_test {
namespace {

using Larkspur::Moonhollow::AutoForward;
using Larkspur::Moonhollow::Conversation;

class AutoForwardTest : public MenuFlow {
protected:
    AutoForward& Auto() {
        auto* a = AutoForward::Instance();
        if (!a) throw std::runtime_error("no auto-forward");
        return *a;
    }
    bool Typing() {
        auto* conversation = flow.Scenes().FindFirstActive<Conversation>();
        return conversation && conversation->IsTyping();
    }
    // Seconds from the end of the current line's typing to the story's next
    // step, taken by itself (negative when it never comes within 20 s).
    double WaitAfterTyping() {
        const int before = flow.StoryContinues();
        double typedAt = -1;
        for (int frame = 0; frame < 20 * 60; ++frame) {
            if (typedAt < 0 && !Typing()) typedAt = flow.Run().GetTime().GameTime();
            if (flow.StoryContinues() != before) return flow.Run().GetTime().GameTime() - typedAt;
            flow.Frames(1);
        }
        return -1;
    }
};

TEST_F(AutoForwardTest, EachLineWaitsForItsLengthFromTheEndOfTypingThenStopsAtTheQuiz) {
    StartGame();
    Press("Sidebar/Auto");
    ASSERT_TRUE(Auto().IsOn());
    // "The alarm rings." then "Five more minutes..."; a frame is the tolerance.
    for (std::size_t length : {16u, 20u}) {
        const double wait = WaitAfterTyping();
        EXPECT_NEAR(wait, AutoForward::WaitFor(length, 1.0f), 0.05) << length;
    }
    // Nessa's line goes on into the quiz, which waits for an answer.
    EXPECT_GT(WaitAfterTyping(), 0);
    flow.Seconds(1.0);
    EXPECT_FALSE(Auto().IsOn());
}

TEST_F(AutoForwardTest, AKeyTurnsItOffAndTheStoryWaits) {
    StartGame();
    Press("Sidebar/Auto");
    flow.Run().Input().Tap(engine::Key::Escape);
    flow.Frames(1);
    EXPECT_FALSE(Auto().IsOn());
    const int continues = flow.StoryContinues();
    flow.Seconds(10);
    EXPECT_EQ(flow.StoryContinues(), continues);
}

TEST_F(AutoForwardTest, TheStoredPaceStretchesTheWaitWithinItsRange) {
    struct Case {
        float stored;
        float pace;
    };
    for (const Case c : {Case{1.5f, 1.5f}, Case{9.0f, 2.0f}, Case{0.1f, 0.5f}}) {
        engine::PreferenceStore::Current().SetFloat(AutoForward::PACE_PREF, c.stored);
        EXPECT_FLOAT_EQ(AutoForward::StoredPace(), c.pace) << c.stored;
    }
    EXPECT_GT(AutoForward::WaitFor(80, 1.0f), AutoForward::WaitFor(10, 1.0f));
}

TEST_F(AutoForwardTest, TheSettingsRowStepsThePaceAndStoresIt) {
    flow.Boot();
    Larkspur::Events::SettingsEvents::Show();
    AwaitScreen(Larkspur::Events::SettingsEvents::SCENE);
    Press("Settings/Panel/Rows/AutoPace/More");
    EXPECT_FLOAT_EQ(AutoForward::StoredPace(), 1.5f);
    engine::PreferenceStore::Reopen();  // read back from the file
    EXPECT_FLOAT_EQ(AutoForward::StoredPace(), 1.5f);
    Press("Settings/Panel/Rows/AutoPace/Less");
    Press("Settings/Panel/Rows/AutoPace/Less");
    EXPECT_FLOAT_EQ(AutoForward::StoredPace(), 0.5f);
}

}  // namespace
}  // namespace moonhollow_test
