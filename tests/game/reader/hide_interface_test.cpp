// H or a middle click hides the interface; the next key or click only brings it back.
#include "engine/ui/canvas.h"
#include "events/story_status.h"
#include "reader/hide_interface.h"
#include "support/menu_flow.h"

#include <gtest/gtest.h>

namespace moonhollow_test {
namespace {

using Larkspur::Moonhollow::HideInterface;
using Larkspur::Moonhollow::StoryStatus;

// Hides the interface during a story, brings it back with different inputs, and checks that the
// input used for this does not also move the story on. Whether the interface is shown is read from
// its raycast blocking, which has changed two frames after the input; what the player sees is read
// from alpha values, checked after 0.6 s. The story is paused for as long as the interface is
// hidden.
class HideInterfaceTest : public MenuFlow {
protected:
    bool InterfaceShown() { return Control<engine::CanvasGroup>("UserInterface").BlocksRaycasts; }
    // The line's bubble and the skip button, as the player sees them.
    bool LineAndSkipShown() {
        return Control<engine::CanvasGroup>("UserInterface/Conversation/Narrator/Small").Alpha > 0.5f &&
               Control<engine::CanvasGroup>("Sidebar/Skip").Alpha > 0.5f;
    }
};

TEST_F(HideInterfaceTest, TheNextKeyOrClickShowsItAgainWithoutGoingOn) {
    StartGame();
    ASSERT_TRUE(InterfaceShown());
    ASSERT_TRUE(LineAndSkipShown());
    struct Case {
        const char* what;
        engine::Key hide;
        std::function<void()> input;
    };
    const Case cases[] = {
        {"Space", engine::Key::H, [&] { flow.Release(engine::Key::Space); }},
        {"a click", engine::Key::H,
         [&] {
             flow.Run().Input().Click({640, 360});
             flow.Frames(1);
         }},
        {"a middle click", engine::Key::MouseMiddle,
         [&] {
             flow.Run().Input().Tap(engine::Key::MouseMiddle);
             flow.Frames(1);
         }},
    };
    // The cases run one after another in the same story, so each must leave the interface shown
    // and the story unpaused for the next.
    for (const auto& c : cases) {
        flow.Run().Input().Tap(c.hide);
        flow.Frames(1);
        flow.Seconds(0.6);
        EXPECT_FALSE(InterfaceShown()) << c.what;
        EXPECT_TRUE(StoryStatus::Current().Paused) << c.what;
        // Taken while the interface is hidden, so any step the input caused would show as a
        // difference.
        const int continues = flow.StoryContinues();
        c.input();
        flow.Frames(2);
        EXPECT_TRUE(InterfaceShown()) << c.what;
        flow.Seconds(0.6);
        EXPECT_TRUE(LineAndSkipShown()) << c.what << ": the line comes back with the interface";
        EXPECT_FALSE(StoryStatus::Current().Paused) << c.what;
        EXPECT_EQ(flow.StoryContinues(), continues) << c.what << " only showed the interface";
    }
    flow.Press();
    // The count covers the whole test: exactly 1 means none of the three earlier inputs reached
    // the story.
    EXPECT_EQ(flow.StoryContinues(), 1) << "the story goes on as before";
}

TEST_F(HideInterfaceTest, NothingToHideOnTheTitle) {
    flow.Boot();
    flow.Release(engine::Key::H);
    // The object exists on the title too; the key simply leaves it unhidden there.
    auto* hide = HideInterface::Instance();
    ASSERT_TRUE(hide);
    EXPECT_FALSE(hide->IsHidden());
}

}  // namespace
}  // namespace moonhollow_test
