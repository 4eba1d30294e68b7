// The title menu, the protagonist selection, the end screen and the
// protagonist-only views, run on the shipped scenes through the scene flow.
#include "app/launch.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "events/audio_events.h"
#include "events/ui_events.h"
#include "story/game.h"
#include "story/game_script.h"
#include "menus/choose_character.h"
#include "menus/game_over.h"
#include "menus/menu.h"
#include "menus/protagonist_only.h"

#include <algorithm>
#include "support/flow.h"

#include <gtest/gtest.h>

namespace {

using namespace Larkspur::Moonhollow;
using Larkspur::Events::AudioEvents;
using Larkspur::SceneControl::SceneController;
using moonhollow_test::Flow;

// Takes the title, the selection and the end screen through their real scene changes and checks
// what the player is left with. The fixture owns the flow and counts the audio events raised
// during a test. OpenSelection is the shared way in: it boots, presses New and waits for the fade,
// after which a test cancels, picks a character or breaks the story first. Phone tests set the
// display to mobile before calling it. The last tests leave the menus aside and check views that
// show for one protagonist.
constexpr const char* SELECTION = "_ChooseYourCharacter";

class MenusTest : public ::testing::Test {
protected:
    MenusTest() {
        audio = engine::AudioSystem::Recording(flow.Run().GetRuntime());
        AudioEvents::OnSilence.Add(this, 1, [this] { ++silenced; });
        AudioEvents::OnResume.Add(this, 2, [this] { ++resumed; });
        AudioEvents::OnClick.Add(this, 3, [this] { ++clicks; });
    }
    // The handlers hold a pointer to this fixture, so they must go before it does, or a later
    // event would call into a destroyed object. Owner and number have to match those given to Add.
    ~MenusTest() override {
        AudioEvents::OnSilence.Remove(this, 1);
        AudioEvents::OnResume.Remove(this, 2);
        AudioEvents::OnClick.Remove(this, 3);
    }

    TitleMenu& Title() {
        auto* menu = flow.Scenes().FindFirstActive<TitleMenu>();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    engine::Button& TitleButton(const char* name) {
        auto* object = flow.Run().Find(std::string("Title/Menu/") + name);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<engine::Button>();
    }
    // Boots to the title, presses New and waits until the selection has faded in.
    void OpenSelection() {
        flow.Boot();
        ASSERT_TRUE(App::TitleIsInteractive(flow.Run().GetRuntime()));
        TitleButton("New").Press();
        flow.Settle();
        flow.Seconds(0.6);
        ASSERT_TRUE(flow.IsLoaded(SELECTION));
    }
    CharacterChoiceGroup& Group() {
        auto* group = flow.Scenes().FindFirstActive<CharacterChoiceGroup>();
        EXPECT_NE(group, nullptr);
        return *group;
    }
    // Hands one pointer event to the option's toggle and then to its own handler, which so runs
    // with the toggle already changed. No time passes in here: the caller decides how long to wait
    // between two clicks, and the phone tests depend on that.
    void ClickOption(const char* name) {
        auto* option = flow.Run().Find(std::string("Choose/Options/") + name);
        ASSERT_NE(option, nullptr);
        auto* view = option->GetComponent<CharacterOption>();
        engine::PointerEventData e;
        option->GetComponent<engine::Toggle>()->OnPointerClick(e);  // as the input system does, toggle first
        view->OnPointerClick(e);
    }

    // Declared before the audio system, which is made from this flow's runtime. Members are
    // destroyed in reverse order, so the audio system goes first.
    Flow flow;
    std::unique_ptr<engine::AudioSystem> audio;
    int silenced = 0, resumed = 0, clicks = 0;
};

TEST_F(MenusTest, NewCoversTheTitleAndOpensTheSelectionWhichSilencesTheMusic) {
    OpenSelection();
    EXPECT_TRUE(Title().IsCovered());
    EXPECT_FALSE(flow.Run().Find("Title/Menu")->ActiveSelf()) << "the title's buttons hide under the selection";
    EXPECT_FALSE(App::TitleIsInteractive(flow.Run().GetRuntime()));
    // Silencing must happen exactly once, while the clicks have just a lower limit, since the test
    // doesn't depend on how many there are.
    EXPECT_EQ(silenced, 1);
    EXPECT_GE(clicks, 1);
}

TEST_F(MenusTest, CancelOnTheSelectionResumesTheMusicAndGivesTheTitleBack) {
    OpenSelection();
    // Escape goes to the selected element, which is an option of the page.
    flow.Run().Input().Tap(engine::Key::Escape);
    flow.Settle();
    flow.Seconds(1.0);
    // One resume answers the one silence made when the selection opened.
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(flow.IsLoaded(SELECTION));
    EXPECT_FALSE(Title().IsCovered());
    EXPECT_TRUE(flow.Run().Find("Title/Menu")->ActiveSelf());
    EXPECT_TRUE(App::TitleIsInteractive(flow.Run().GetRuntime()));
}

TEST_F(MenusTest, TheTitleStartsWithNewSelectedSoReturnStartsANewGame) {
    flow.Boot();
    // The test selects nothing itself, so Return reaches New just because the title selected it
    // when it started.
    flow.Run().Input().Tap(engine::Key::Return);
    flow.Settle();
    EXPECT_TRUE(flow.IsLoaded(SELECTION));
}

// The selected button stands out by a brighter picture, never by a darker tint.
TEST_F(MenusTest, TheSelectedTitleButtonLooksBrighterThanTheOther) {
    flow.Boot();
    flow.Frames(1);
    auto* selected = TitleButton("New").GetComponent<engine::Image>();
    auto* other = TitleButton("Quit").GetComponent<engine::Image>();
    ASSERT_TRUE(TitleButton("New").IsSelected());
    EXPECT_NE(selected->Sprite, other->Sprite);
    EXPECT_EQ(selected->Sprite, "art/ui/buttons/Button-Hover");
    for (auto* image : {selected, other}) {
        const engine::Color c = image->TransitionTint;
        // The smallest of the three channels is compared, so a single reduced one is enough to
        // fail: a tint of 1, 1, 0.8 gives 0.8.
        EXPECT_GE(std::min({c.R, c.G, c.B}), 1.0f) << image->Sprite << " is tinted darker";
    }
}

TEST_F(MenusTest, QuitAsksThePlatformToEnd) {
    flow.Boot();
    // Checked before the press too, so the request seen afterwards must come from the button.
    EXPECT_FALSE(flow.Run().GetRuntime().QuitRequested());
    TitleButton("Quit").Press();
    EXPECT_TRUE(flow.Run().GetRuntime().QuitRequested());
}

struct PickCase {
    const char* option;
    bool mobile;
    int clicksToStart;  // clicks on the option before the game starts
    const char* player;
};

class PickTest : public MenusTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickTest, OneClickOnADesktopTwoTapsOnAPhone) {
    const PickCase& c = GetParam();
    // Set before the selection opens, so the page meets the right kind of display from its start.
    flow.Run().Display().SetMobile(c.mobile);
    OpenSelection();
    // Runs one time fewer than the clicks needed, and the click after the loop is the one that
    // starts the game. With 1 click, on a desktop, the body is skipped; with 2, on a phone, it
    // runs once and the game must not have started yet.
    for (int k = 1; k < c.clicksToStart; ++k) {
        ClickOption(c.option);
        flow.Seconds(0.3);  // past the phone's confirmation pause
        EXPECT_FALSE(flow.Driver().storyStarted()) << "started after click " << k;
        EXPECT_TRUE(flow.IsLoaded(SELECTION));
    }
    ClickOption(c.option);
    flow.Settle();
    flow.Seconds(2.0);
    EXPECT_TRUE(flow.Driver().storyStarted());
    EXPECT_EQ(flow.Driver().Player(), c.player);
    EXPECT_FALSE(flow.IsLoaded(SELECTION));
    // Which room comes first is up to the story, so the test just asks that the title has been
    // left.
    EXPECT_NE(flow.ActiveScene(), "Title");
}

// A story that can't be loaded leaves the player neither stuck nor guessing: the
// selection closes, the title takes input again and a notice says why.
TEST_F(MenusTest, AnUnplayableStoryGivesTheTitleBackWithANotice) {
    std::vector<std::string> notices;
    Larkspur::Events::UIEvents::OnNotice.Add(this, 4, [&](const std::string& m) { notices.push_back(m); });
    OpenSelection();
    auto* script = flow.Driver().script();
    ASSERT_NE(script, nullptr);
    // The text breaks off inside its arrays, so it can't be parsed. It is swapped in while the
    // selection is open and before the option is clicked, since that click is what starts the
    // story.
    script->pimsyScript = TextAsset{"stories/Pimsy", "{\"inkVersion\": 21, \"root\": [[["};
    ClickOption("Pimsy");
    flow.Settle();
    flow.Seconds(1.5);
    Larkspur::Events::UIEvents::OnNotice.Remove(this, 4);
    EXPECT_FALSE(flow.Driver().storyStarted());
    EXPECT_FALSE(flow.IsLoaded(SELECTION));
    EXPECT_EQ(flow.ActiveScene(), "Title");
    EXPECT_TRUE(App::TitleIsInteractive(flow.Run().GetRuntime()));
    // One failure must give one notice, not several. The check also ends the test if the list is
    // empty, before its first entry is read.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("cannot be played"), std::string::npos);
}

// The desktop is tried with both protagonists, the phone with one, as the second tap is what
// differs there.
INSTANTIATE_TEST_SUITE_P(Menus, PickTest,
                         ::testing::Values(PickCase{"Pimsy", false, 1, "Pimsy"}, PickCase{"Ozenne", false, 1, "Ozenne"},
                                           PickCase{"Ozenne", true, 2, "Ozenne"}));

TEST_F(MenusTest, OnAPhoneASecondTapTooSoonDoesNotConfirm) {
    flow.Run().Display().SetMobile(true);
    OpenSelection();
    ClickOption("Pimsy");
    // A single frame is much shorter than the 0.3 seconds PickTest waits between taps, so the
    // second tap falls within the confirmation pause. It must not start the game, and the choice
    // made by the first tap has to stand.
    flow.Frames(1);
    ClickOption("Pimsy");
    flow.Frames(2);
    EXPECT_FALSE(flow.Driver().storyStarted());
    EXPECT_EQ(Group().choiceIndex, 0);
}

TEST_F(MenusTest, EscapeOnTheEndScreenGoesToTheTitleOnceAndTheTimerDoesNothingLater) {
    flow.Boot();
    flow.Controller().ToGameOver();
    flow.Settle();
    ASSERT_EQ(flow.ActiveScene(), "_GameOver");
    // Booting showed the title once already, so the records are cleared to count just the return
    // to it.
    flow.ClearRecords();
    flow.Release(engine::Key::Escape);
    flow.Frames(1);
    flow.Release(engine::Key::Return);  // a second key during the switch changes nothing
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Title");
    // Waits beyond the end screen's own delay, so a timer that was still running would have fired
    // by now. The active scene would be Title even after a second switch; the count of the theme
    // is what gives that away.
    flow.Seconds(GameOver::DELAY + 1.0);
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Title");
    EXPECT_EQ(flow.Count("Music|MoonhollowTheme"), 1) << "the title was shown more than once";
}

TEST_F(MenusTest, TheEndScreenGoesToTheTitleByItselfAfterFiveSeconds) {
    flow.Boot();
    flow.Controller().ToGameOver();
    flow.Settle();
    ASSERT_EQ(flow.ActiveScene(), "_GameOver");
    // With a delay of five seconds this looks at 3.5 seconds, when the end screen must still be
    // up. The next 1.5 seconds reach the delay, and settling lets the switch finish.
    flow.Seconds(GameOver::DELAY - 1.5);
    EXPECT_EQ(flow.ActiveScene(), "_GameOver");
    flow.Seconds(1.5);
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Title");
}

struct OnlyCase {
    Data::Protagonist player;
    float pimsyAlpha, ozenneAlpha;
};

class ProtagonistOnlyTest : public MenusTest, public ::testing::WithParamInterface<OnlyCase> {};

TEST_P(ProtagonistOnlyTest, ShowsOnlyInItsProtagonistsGame) {
    flow.Boot();
    // The story and its protagonist are in place before the views are created, so they find the
    // player already known. Each view gets its canvas group first, and one frame runs before the
    // alphas are read.
    flow.LoadStory("pimsy", "ozenne", GetParam().player);
    auto& runtime = flow.Run().GetRuntime();
    auto& pimsy = runtime.CreateObject("PimsyOnly");
    auto& pimsyGroup = pimsy.AddComponent<engine::CanvasGroup>();
    pimsy.AddComponent<PimsyOnly>();
    auto& ozenne = runtime.CreateObject("OzenneOnly");
    auto& ozenneGroup = ozenne.AddComponent<engine::CanvasGroup>();
    ozenne.AddComponent<OzenneOnly>();
    flow.Frames(1);
    EXPECT_EQ(pimsyGroup.Alpha, GetParam().pimsyAlpha);
    EXPECT_EQ(ozenneGroup.Alpha, GetParam().ozenneAlpha);
}

// Both views are checked in each case, so a view that is shown or hidden regardless of the player
// fails one of the two.
INSTANTIATE_TEST_SUITE_P(Menus, ProtagonistOnlyTest,
                         ::testing::Values(OnlyCase{Data::Protagonist::Pimsy, 1.0f, 0.0f},
                                           OnlyCase{Data::Protagonist::Ozenne, 0.0f, 1.0f}));

}  // namespace
