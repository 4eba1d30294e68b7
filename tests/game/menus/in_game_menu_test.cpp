// The in-game menu in the sidebar, the title menu's sub-screens, the prompt
// before leaving for the title, and the title and link buttons, run on the
// shipped scenes through the scene flow.
#include "events/menu_events.h"
#include "events/story_events.h"
#include "events/ui_events.h"
#include "app/launch.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "saves/save_load.h"
#include "saves/save_load_events.h"
#include "menus/expandable_menu.h"
#include "menus/menu.h"
#include "menus/menu_buttons.h"
#include "support/menu_flow.h"

#include <gtest/gtest.h>

#include <functional>

namespace moonhollow_test {
namespace {

using namespace Larkspur::Moonhollow;
using Larkspur::Events::AudioEvents;
using Larkspur::Events::MenuEvents;
using Larkspur::Events::StoryEvents;
using Larkspur::Events::UIEvents;

// Works the menus as a player would, by pressing objects found by their path, tapping keys or
// raising events, and then checks the fold, the loaded scenes and the story's progress. Most tests
// go through StartGame and then Unfold, because the menu's buttons are inactive while it is
// folded; two start from the title with Boot instead. Where a screen closes or the scene changes,
// the flow is left to settle and some time passes before the checks.
constexpr const char* MENU = "Sidebar/Menu/";
constexpr const char* PROMPT = "_TitleConfirmation";

class InGameMenuTest : public MenuFlow {
protected:
    // Looked up again on each call, so no pointer is kept across a change of scene. A missing menu
    // throws, which ends the test with a message instead of a null access.
    ExpandableMenu& Menu() {
        auto* menu = flow.Scenes().FindFirstActive<ExpandableMenu>();
        if (!menu) throw std::runtime_error("no in-game menu");
        return *menu;
    }
    // A missing object and an inactive one both give false, so a false result doesn't prove that
    // the path exists.
    bool Active(const std::string& path) {
        auto* object = flow.Run().Find(path);
        return object && object->ActiveInHierarchy();
    }
    // What the player sees of the fold: the buttons and which of the two toggles.
    void ExpectFolded(bool folded) {
        // The menu's own state is held against the objects on screen. Folded, Expand shows alone;
        // unfolded, Collapse shows with the buttons.
        EXPECT_EQ(Menu().isExpanded(), !folded);
        EXPECT_EQ(Active(std::string(MENU) + "Buttons"), !folded);
        EXPECT_EQ(Active(std::string(MENU) + "Expand"), folded);
        EXPECT_EQ(Active(std::string(MENU) + "Collapse"), !folded);
    }
    // The menu must be folded when this is called, since it presses Expand, which is active just
    // then.
    void Unfold() {
        Press(std::string(MENU) + "Expand");
        ASSERT_TRUE(Menu().isExpanded());
    }
};

TEST_F(InGameMenuTest, StartsFoldedAndItsButtonUnfoldsAndFoldsIt) {
    StartGame();
    ExpectFolded(true);
    Unfold();
    ExpectFolded(false);
    auto* events = engine::EventSystem::Current(flow.Run().GetRuntime());
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->Selected(), flow.Run().Find(std::string(MENU) + "Collapse"))
        << "the keys start on the fold button";
    Press(std::string(MENU) + "Collapse");
    ExpectFolded(true);
    // One click for Expand and one for Collapse; selecting the fold button in between makes no
    // click.
    EXPECT_EQ(clicks, 2);
}

struct FoldCase {
    const char* name;
    // The values are built before a game is running, so each case holds a function that the test
    // calls later, not an effect that has already happened.
    std::function<void()> raise;
};
// GoogleTest finds this by the type of its argument, so it must stay in the same namespace as
// FoldCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FoldCase& c, std::ostream* os) { *os << c.name; }

class FoldTest : public InGameMenuTest, public ::testing::WithParamInterface<FoldCase> {};

TEST_P(FoldTest, TheUnfoldedMenuFoldsUp) {
    StartGame();
    // The menu has to be open before the event is raised, or the check would pass on a menu that
    // was folded all along.
    Unfold();
    GetParam().raise();
    flow.Frames(1);
    ExpectFolded(true);
}

// The last argument turns a case's name into the end of the test's name, as in
// InGameMenu/FoldTest.TheUnfoldedMenuFoldsUp/MenuRefresh. The names must therefore be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(InGameMenu, FoldTest,
                         ::testing::Values(FoldCase{"StoryContinues", [] { StoryEvents::Continue(); }},
                                           FoldCase{"MenuRefresh", [] { MenuEvents::Refresh(); }},
                                           FoldCase{"GoingToTheTitle", [] { MenuEvents::ToTitle(); }},
                                           FoldCase{"StoryRestarts", [] { StoryEvents::Restart(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InGameMenuTest, WhileUnfoldedTheKeysWorkTheMenuNotTheStoryAndEscapeFoldsIt) {
    StartGame();
    Unfold();
    // Counted after unfolding, so the checks don't depend on how far the story went at the start.
    // Space leaves the count alone here and raises it by one after the fold, which shows that the
    // open menu made the difference.
    const int before = flow.StoryContinues();
    flow.Press(engine::Key::Space);
    EXPECT_EQ(flow.StoryContinues(), before) << "the story went on under the open menu";
    EXPECT_TRUE(Menu().isExpanded()) << "Space on the fold button folds nothing but a press";
    // Down from the fold button reaches the buttons; Escape folds again.
    flow.Run().Input().Tap(engine::Key::Escape);
    flow.Frames(2);
    ExpectFolded(true);
    flow.Press(engine::Key::Space);
    EXPECT_EQ(flow.StoryContinues(), before + 1) << "folded, Space continues the story again";
}

TEST_F(InGameMenuTest, HiddenWithTheSidebarAndShownWithIt) {
    StartGame();
    auto& group = Control<engine::CanvasGroup>("Sidebar/Menu");
    UIEvents::HideSidebar();
    EXPECT_EQ(group.Alpha, 0.0f);
    // Transparency alone would leave an unseen menu that still catches clicks, so both are
    // checked.
    EXPECT_FALSE(group.BlocksRaycasts);
    UIEvents::ShowSidebar();
    EXPECT_EQ(group.Alpha, 1.0f);
}

TEST_F(InGameMenuTest, SavingFoldsTheMenuSavesAndHidesTheMenuUntilTheScreenshotIsTaken) {
    StartGame();
    auto& group = Control<engine::CanvasGroup>("Sidebar/Menu");
    Unfold();
    // No frame is run between this press and the next two checks, so folding and saving have to
    // happen within the press itself. Hiding the menu may take the two frames that follow.
    Control(std::string(MENU) + "Buttons/Save").Press();
    ExpectFolded(true);
    EXPECT_EQ(Larkspur::Utils::SaveLoad::GetSaveGames().saves.size(), 1u);
    flow.Frames(2);
    EXPECT_EQ(group.Alpha, 0.0f) << "the menu shows while the screenshot is pending";
    // The limit of 300 makes a screenshot that never arrives fail the test instead of holding it
    // up forever.
    ASSERT_TRUE(flow.Run().AdvanceUntil([&] { return group.Alpha == 1.0f; }, 300)) << "the menu never came back";
}

TEST_F(InGameMenuTest, LoadAndSettingsOpenTheirScreensWithoutCoveringTheInGameMenu) {
    StartGame();
    // Each round ends with the menu folded, which the next one needs in order to press Expand
    // again.
    for (auto [button, scene] : {std::pair{"Load", "_Load"}, std::pair{"Settings", "_Settings"}}) {
        SCOPED_TRACE(button);
        Unfold();
        Press(std::string(MENU) + "Buttons/" + button);
        EXPECT_TRUE(flow.IsLoaded(scene));
        // Unlike the title menu, which is covered by these same screens, this one keeps its
        // buttons active beneath them.
        EXPECT_FALSE(Menu().IsCovered());
        EXPECT_TRUE(Active(std::string(MENU) + "Buttons"));
        MenuEvents::Refresh();  // what the screen does when it closes
        flow.Frames(1);
        ExpectFolded(true);
    }
}

TEST_F(InGameMenuTest, RestartAsksTheStoryToRestart) {
    StartGame();
    int restarts = 0;
    // The handler writes to a local variable, so it must be removed before the test returns.
    // Removal takes the same owner and number as Add.
    StoryEvents::OnRestart.Add(this, 9, [&] { ++restarts; });
    Unfold();
    Press(std::string(MENU) + "Buttons/Restart");
    StoryEvents::OnRestart.Remove(this, 9);
    EXPECT_EQ(restarts, 1);
    ExpectFolded(true);
}

TEST_F(InGameMenuTest, TitleAsksFirstAndStayingKeepsTheGame) {
    StartGame();
    // The prompt is loaded as a scene of its own, so the room's name is kept to show that the
    // prompt didn't take its place for good.
    const std::string room = flow.ActiveScene();
    Unfold();
    Press(std::string(MENU) + "Buttons/Title");
    AwaitScreen(PROMPT);
    // Escape on the prompt's first answer is the way back.
    flow.Run().Input().Tap(engine::Key::Escape);
    flow.Settle();
    flow.Seconds(0.7);
    EXPECT_FALSE(flow.IsLoaded(PROMPT));
    EXPECT_EQ(flow.ActiveScene(), room);
    ExpectFolded(true);
    EXPECT_TRUE(flow.Driver().storyStarted());
}

TEST_F(InGameMenuTest, TitleOnThePromptStopsTheMusicAndGoesToTheTitle) {
    StartGame();
    Unfold();
    Press(std::string(MENU) + "Buttons/Title");
    AwaitScreen(PROMPT);
    // Cleared once the prompt is open, so the first music record below comes from leaving. It has
    // to be the stop; the title's own music may follow it.
    flow.ClearRecords();
    Press("Prompt/Panel/Title");
    flow.Seconds(0.7);
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Title");
    EXPECT_FALSE(flow.IsLoaded(PROMPT));
    EXPECT_FALSE(flow.IsLoaded("_UserInterface"));
    const auto music = flow.Only({"Music|"});
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music.front(), "Music|None");
}

TEST_F(InGameMenuTest, ATitleButtonGoesStraightToTheTitle) {
    StartGame();
    auto& object = flow.Run().GetRuntime().CreateObject("Home");
    object.AddComponent<engine::Button>();
    object.AddComponent<TitleButton>();
    // The new components get a frame before the button is pressed.
    flow.Frames(1);
    object.GetComponent<engine::Button>()->Press();
    flow.Settle();
    flow.Seconds(1.0);
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Title");
    EXPECT_FALSE(flow.IsLoaded(PROMPT));
}

// Only web pages are handed to the system's browser.
TEST_F(InGameMenuTest, ALinkButtonOpensOnlyHttpAndHttpsAddresses) {
    flow.Boot();
    struct Case {
        const char* url;
        bool opened;
    };
    // The scheme is compared without regard to case, so HTTP passes. A space spoils even an https
    // address, and text without a scheme is refused.
    const Case cases[] = {{"https://example.org/moonhollow", true},
                          {"HTTP://example.org", true},
                          {"file:///etc/passwd", false},
                          {"javascript:alert(1)", false},
                          {"https://example.org/a b", false},
                          {"-oProxyCommand=evil", false},
                          {"", false}};
    auto& display = flow.Run().Display();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto& object = flow.Run().GetRuntime().CreateObject("Link");
        auto& button = object.AddComponent<engine::Button>();
        object.AddComponent<LinkButton>().url = c.url;
        flow.Frames(1);
        const auto before = display.OpenedUrls().size();
        button.Press();
        // The list only grows by what was opened: one more for an accepted address, no change for
        // a refused one. This check ends the test on failure, so the last entry isn't read when
        // nothing was added. That entry must be the address exactly as it was given.
        ASSERT_EQ(display.OpenedUrls().size(), before + (c.opened ? 1 : 0));
        if (c.opened) { EXPECT_EQ(display.OpenedUrls().back(), c.url); }
    }
}

// The title's Load and Settings cover the title menu until their screen closes.
TEST_F(InGameMenuTest, TheTitlesLoadAndSettingsCoverItUntilTheScreenCloses) {
    flow.Boot();
    auto* title = flow.Scenes().FindFirstActive<TitleMenu>();
    ASSERT_NE(title, nullptr);
    Press("Title/Menu/Load");
    EXPECT_TRUE(flow.IsLoaded("_Load"));
    EXPECT_TRUE(title->IsCovered());
    EXPECT_FALSE(flow.Run().Find("Title/Menu")->ActiveSelf());
    // Raised by hand here, and the title must be uncovered at once, without a frame. The second
    // half closes the settings with a real key and has to end in the same state.
    MenuEvents::Refresh();
    EXPECT_FALSE(title->IsCovered());
    EXPECT_TRUE(flow.Run().Find("Title/Menu")->ActiveSelf());
    Larkspur::Events::SaveLoadEvents::HideLoadScreen();

    Press("Title/Menu/Settings");
    AwaitScreen("_Settings");
    EXPECT_TRUE(title->IsCovered());
    flow.Run().Input().Tap(engine::Key::Escape);  // on the settings' first control
    flow.Settle();
    flow.Seconds(0.7);
    flow.Settle();
    EXPECT_FALSE(flow.IsLoaded("_Settings"));
    EXPECT_FALSE(title->IsCovered());
    EXPECT_TRUE(App::TitleIsInteractive(flow.Run().GetRuntime()));
}

}  // namespace
}  // namespace moonhollow_test
