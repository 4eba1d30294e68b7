// A gamepad plays the game: A goes on and confirms, the d-pad moves through a
// menu, B goes back, Start unfolds and folds the in-game menu, and the other
// buttons do what their keys do (Back the history, Y hides the interface).
#include "app/launch.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "events/story_status.h"
#include "menus/expandable_menu.h"
#include "reader/history_log.h"
#include "support/menu_flow.h"

#include <gtest/gtest.h>

namespace moonhollow_test {
namespace {

using namespace Larkspur::Moonhollow;
using engine::PadButton;

class GamepadTest : public MenuFlow {
protected:
    void Tap(PadButton b) {
        flow.Run().Input().TapPad(b);
        flow.Frames(2);
    }
    // As Flow::Press does with a key: after the conversation's pause, again if
    // the first press only finished the typing.
    void Advance() {
        const int before = flow.StoryContinues();
        for (int tries = 0; tries < 4 && flow.StoryContinues() == before; ++tries) {
            flow.Seconds(0.45);
            Tap(PadButton::A);
        }
    }
    ExpandableMenu& Menu() {
        auto* menu = flow.Scenes().FindFirstActive<ExpandableMenu>();
        if (!menu) throw std::runtime_error("no in-game menu");
        return *menu;
    }
    engine::GameObject* Selected() {
        auto* events = engine::EventSystem::Current(flow.Run().GetRuntime());
        return events ? events->Selected() : nullptr;
    }
};

TEST_F(GamepadTest, TheTitleIsWorkedWithTheDPadAAndB) {
    flow.Boot();
    ASSERT_EQ(Selected(), flow.Run().Find("Title/Menu/New"));
    Tap(PadButton::DPadRight);
    EXPECT_EQ(Selected(), flow.Run().Find("Title/Menu/Load"));
    Tap(PadButton::DPadLeft);
    Tap(PadButton::A);
    flow.Settle();
    flow.Seconds(0.6);
    ASSERT_TRUE(flow.IsLoaded("_ChooseYourCharacter")) << "A pressed New";
    Tap(PadButton::B);
    flow.Settle();
    flow.Seconds(1.0);
    EXPECT_FALSE(flow.IsLoaded("_ChooseYourCharacter")) << "B went back";
    EXPECT_TRUE(App::TitleIsInteractive(flow.Run().GetRuntime()));
}

TEST_F(GamepadTest, InAStoryStartUnfoldsTheMenuAndAGoesOnOnceItIsFolded) {
    StartGame();
    Advance();
    EXPECT_EQ(flow.StoryContinues(), 1);

    Tap(PadButton::Start);
    ASSERT_TRUE(Menu().isExpanded()) << "Start unfolds the in-game menu";
    EXPECT_EQ(Selected(), flow.Run().Find("Sidebar/Menu/Collapse"));
    Tap(PadButton::DPadDown);
    EXPECT_NE(Selected(), flow.Run().Find("Sidebar/Menu/Collapse")) << "the d-pad moves into its buttons";
    const int before = flow.StoryContinues();
    Tap(PadButton::Start);
    EXPECT_FALSE(Menu().isExpanded()) << "and Start folds it again";
    EXPECT_EQ(flow.StoryContinues(), before);
    Tap(PadButton::Start);
    ASSERT_TRUE(Menu().isExpanded());
    Tap(PadButton::B);
    EXPECT_FALSE(Menu().isExpanded()) << "B folds it too";
    Advance();
    EXPECT_EQ(flow.StoryContinues(), before + 1);
}

TEST_F(GamepadTest, BackOpensTheHistoryAndYHidesTheInterface) {
    StartGame();
    Tap(PadButton::Back);
    flow.Settle();
    flow.Seconds(0.6);
    ASSERT_TRUE(flow.IsLoaded(HistoryLog::SCENE)) << "Back is L";
    Tap(PadButton::B);
    flow.Settle();
    flow.Seconds(0.6);
    ASSERT_FALSE(flow.IsLoaded(HistoryLog::SCENE)) << "B closes it";

    Tap(PadButton::Y);
    flow.Seconds(0.6);
    EXPECT_FALSE(Control<engine::CanvasGroup>("UserInterface").BlocksRaycasts) << "Y is H";
    const int continues = flow.StoryContinues();
    Tap(PadButton::RightStick);  // a button that stands for no key
    flow.Frames(2);
    EXPECT_TRUE(Control<engine::CanvasGroup>("UserInterface").BlocksRaycasts) << "any button shows it again";
    EXPECT_EQ(flow.StoryContinues(), continues) << "without going on";
}

}  // namespace
}  // namespace moonhollow_test
