// The scene controller through the headless runner: start-up, the order of a
// switch, refused switches, the menu screens, UI scenes and the quiz.
#include "support/flow.h"

#include "engine/ui/graphic.h"
#include "events/singleton.h"
#include "map/map_events.h"
#include "scenes/screen_openers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace moonhollow_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What a switch does to scenes and the fader, with the controller's three events.
const std::initializer_list<std::string_view> SWITCH = {"BeforeScene", "AfterScene", "+",    "-",
                                                        "active",      "opaque",     "clear"};

class SceneControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        flow.Boot();
        flow.ClearRecords();
    }
    Flow flow;
};

TEST(SceneControllerStartUp, LoadsTheTitleBehindTheLoadingScreenForMoreThanASecond) {
    Flow flow;
    flow.Scenes().LoadNow("Start");
    ASSERT_NE(flow.Fader().faderGroup(), nullptr);
    EXPECT_FLOAT_EQ(flow.Fader().faderGroup()->Alpha, 1.0f) << "the game starts behind an opaque overlay";
    flow.Seconds(0.35);
    auto* label = flow.Run().Find("LoadingScreen/Label");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->GetComponent<engine::Text>(), nullptr);
    EXPECT_EQ(label->GetComponent<engine::Text>()->Content, "LOADING..") << "the label on screen cycles its dots";
    flow.Seconds(0.65);
    EXPECT_FALSE(flow.IsLoaded("Title")) << "the title must wait behind the loading screen";
    EXPECT_TRUE(flow.Loading().isLoading());
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Title");
    EXPECT_FALSE(flow.Loading().isLoading());
    EXPECT_FALSE(flow.Loading().Object().ActiveSelf()) << "the overlay is hidden once the load is done";
    EXPECT_THAT(flow.Only({"+Title", "active", "UI.Hide", "Music", "clear"}),
                ElementsAre("active Start", "+Title", "active Title", "UI.Hide", "Music|MoonhollowTheme", "clear"));
    EXPECT_FALSE(flow.Fader().isFading());
    EXPECT_FALSE(flow.Fader().faderGroup()->BlocksRaycasts);
}

TEST(SceneControllerStartUp, WithAnotherSceneActiveOnlyFadesIn) {
    Flow flow;
    auto& elsewhere = flow.Scenes().CreateScene("Elsewhere");
    flow.Scenes().SetActiveScene(elsewhere);
    flow.Scenes().LoadNow("Start");
    flow.Frames(1);
    EXPECT_TRUE(flow.Fader().isFading());
    flow.Seconds(1.1);
    EXPECT_FALSE(flow.Fader().isFading());
    EXPECT_FLOAT_EQ(flow.Fader().faderGroup()->Alpha, 0.0f);
    EXPECT_FALSE(flow.IsLoaded("Title"));
    EXPECT_EQ(flow.Count("Music|MoonhollowTheme"), 0);
}

TEST_F(SceneControllerTest, SwitchWithTheLoadingScreenRunsItsStepsInOrder) {
    flow.Controller().SwitchScene("Bedroom", true);
    flow.Settle();
    EXPECT_THAT(flow.Only(SWITCH),
                ElementsAre("BeforeSceneUnload", "opaque", "+_UserInterface", "+_Handbook", "-Title", "active Start",
                            "+Bedroom", "active Bedroom", "BeforeSceneLoad", "clear", "AfterSceneLoad"));
}

TEST_F(SceneControllerTest, SwitchWithoutTheLoadingScreenSkipsBeforeSceneUnload) {
    flow.Controller().SwitchScene("Bedroom", false);
    flow.Settle();
    EXPECT_THAT(flow.Only(SWITCH),
                ElementsAre("opaque", "+_UserInterface", "+_Handbook", "-Title", "active Start", "+Bedroom",
                            "active Bedroom", "BeforeSceneLoad", "clear", "AfterSceneLoad"));
    // The interface scenes stay; a second switch only waits a frame for each.
    flow.ClearRecords();
    flow.Controller().SwitchScene("Classroom", false);
    flow.Settle();
    EXPECT_THAT(flow.Only(SWITCH), ElementsAre("opaque", "-Bedroom", "active Start", "+Classroom", "active Classroom",
                                               "BeforeSceneLoad", "clear", "AfterSceneLoad"));
}

TEST_F(SceneControllerTest, LoadingScreenHoldsTheNewSceneBackForMoreThanASecond) {
    flow.Controller().SwitchScene("Bedroom", true);
    ASSERT_TRUE(flow.Run().AdvanceUntil([&] { return !flow.IsLoaded("Title"); }, 600));
    double unloaded = flow.Run().GetTime().GameTime();
    ASSERT_TRUE(flow.Run().AdvanceUntil([&] { return flow.IsLoaded("Bedroom"); }, 600));
    EXPECT_GT(flow.Run().GetTime().GameTime() - unloaded, 1.0);
}

TEST_F(SceneControllerTest, SwitchToTheActiveSceneDoesNothing) {
    flow.Controller().SwitchScene("Title", true);
    flow.Frames(3);
    EXPECT_FALSE(flow.Fader().isFading());
    EXPECT_THAT(flow.Only(SWITCH), IsEmpty());
    EXPECT_FALSE(flow.Log().ContainsSubstring(engine::LogLevel::Info, "can't switch"));
}

TEST_F(SceneControllerTest, SyncSwitchToTheActiveSceneFadesLogsAndComesBack) {
    flow.Controller().SwitchSceneSync("Title");
    flow.Settle();
    EXPECT_TRUE(flow.Log().Contains(engine::LogLevel::Info, "This is the active scene; can't switch scenes."));
    EXPECT_THAT(flow.Only(SWITCH), ElementsAre("BeforeSceneUnload", "opaque", "+_UserInterface", "+_Handbook",
                                               "BeforeSceneLoad", "clear", "AfterSceneLoad"));
    EXPECT_EQ(flow.ActiveScene(), "Title");
}

TEST_F(SceneControllerTest, SwitchToTheStartSceneIsRefusedAndTheGameStaysWhereItIs) {
    const std::string start = flow.Controller().config.startSceneName;
    ASSERT_FALSE(start.empty());
    flow.Controller().SwitchScene(start, false);
    flow.Settle();
    EXPECT_TRUE(flow.Log().Contains(engine::LogLevel::Warning,
                                    "The start scene holds the scene flow; can't switch to " + start + "."));
    EXPECT_EQ(flow.ActiveScene(), "Title");
    EXPECT_THAT(flow.Only(SWITCH), IsEmpty());
}

TEST_F(SceneControllerTest, SwitchToASceneOutsideTheBuildComesBackOnTheOldScene) {
    flow.Controller().SwitchScene("Nowhere", false);
    flow.Settle();
    EXPECT_TRUE(flow.Log().Contains(engine::LogLevel::Info, "This is the active scene; can't switch scenes."));
    EXPECT_EQ(flow.ActiveScene(), "Title");
    EXPECT_THAT(flow.Only({"BeforeScene", "AfterScene", "-"}), ElementsAre("BeforeSceneLoad", "AfterSceneLoad"));
}

TEST_F(SceneControllerTest, SwitchDuringAFadeIsIgnoredSilently) {
    flow.Controller().SwitchScene("Bedroom", false);
    flow.Frames(2);
    ASSERT_TRUE(flow.Fader().isFading());
    flow.Controller().SwitchScene("Classroom", false);
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Bedroom");
    EXPECT_EQ(flow.Count("+Classroom"), 0);
    EXPECT_EQ(flow.Count("AfterSceneLoad"), 1);
    EXPECT_FALSE(flow.Log().ContainsSubstring(engine::LogLevel::Info, "Classroom"));
}

TEST_F(SceneControllerTest, SwitchBetweenTheFadesOfAnotherIsRefusedAndTheFirstCompletes) {
    flow.Controller().SwitchScene("Bedroom", true);
    // Past the fade-out, while the new scene loads behind the loading screen.
    ASSERT_TRUE(flow.Run().AdvanceUntil([&] { return flow.Loading().isLoading(); }, 600));
    ASSERT_FALSE(flow.Fader().isFading());
    flow.Controller().SwitchScene("Classroom", false);
    EXPECT_TRUE(
        flow.Log().Contains(engine::LogLevel::Info, "A scene switch is already under way; can't switch to Classroom."));
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Bedroom");
    EXPECT_EQ(flow.Count("+Classroom"), 0);
    EXPECT_EQ(flow.Count("BeforeSceneLoad"), 1);
    EXPECT_EQ(flow.Count("AfterSceneLoad"), 1);
    // Once the switch has ended, switching works again.
    flow.Controller().SwitchScene("Classroom", false);
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Classroom");
}

TEST_F(SceneControllerTest, SwitchesThatDoNotWaitForFadesStillGoOneAfterTheOther) {
    flow.Controller().SwitchScene("Bedroom", false);
    flow.Frames(3);
    flow.Controller().SwitchSceneSync("Classroom");
    flow.Controller().ToGameOver();
    flow.Settle();
    flow.Settle();
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "_GameOver");
    EXPECT_THAT(flow.Only({"+Bedroom", "-Bedroom", "+Classroom", "-Classroom", "+_GameOver"}),
                ElementsAre("+Bedroom", "-Bedroom", "+Classroom", "-Classroom", "+_GameOver"));
    EXPECT_TRUE(flow.IsLoaded("Start"));
    EXPECT_EQ(flow.Count("AfterSceneLoad"), 2);
}

TEST_F(SceneControllerTest, ToGameOverKeepsTheInterfaceAndRaisesOnlyBeforeSceneUnload) {
    flow.Controller().SwitchScene("Bedroom", false);
    flow.Settle();
    flow.ClearRecords();
    flow.Controller().ToGameOver();
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "_GameOver");
    EXPECT_TRUE(flow.IsLoaded("_UserInterface"));
    EXPECT_TRUE(flow.IsLoaded("_Handbook"));
    EXPECT_THAT(flow.Only(SWITCH), ElementsAre("BeforeSceneUnload", "opaque", "-Bedroom", "active Start", "+_GameOver",
                                               "active _GameOver", "clear"));
    EXPECT_EQ(flow.Count("Music|MoonhollowTheme"), 0);
    EXPECT_EQ(flow.Count("Audio.Resume"), 0);
}

TEST_F(SceneControllerTest, ToTitleUnloadsTheInterfaceAndPromptsAndResumesTheMusic) {
    flow.Controller().SwitchScene("Bedroom", false);
    flow.Settle();
    flow.Controller().LoadTitlePrompt();
    Larkspur::Moonhollow::MapEvents::OpenConfirmation("Library", nullptr);
    flow.Settle();
    ASSERT_TRUE(flow.IsLoaded("_TitleConfirmation"));
    ASSERT_TRUE(flow.IsLoaded("_MapConfirmation"));
    flow.ClearRecords();
    flow.Controller().ToTitle();
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Title");
    for (auto* scene : {"_UserInterface", "_Handbook", "_TitleConfirmation", "_MapConfirmation", "Bedroom"})
        EXPECT_FALSE(flow.IsLoaded(scene)) << scene;
    EXPECT_EQ(flow.Count("MapConfirmation.Hide"), 1);
    EXPECT_THAT(flow.Only({"BeforeScene", "AfterScene", "Music", "clear", "Audio.Resume"}),
                ElementsAre("BeforeSceneUnload", "Music|MoonhollowTheme", "clear", "Audio.Resume"));
}

TEST_F(SceneControllerTest, QuizAskedTwiceLoadsOnceAndIsRaisedBothTimes) {
    flow.Controller().LoadQuiz("First?", {});
    flow.Controller().LoadQuiz("Second?", {});
    flow.Settle();
    EXPECT_EQ(flow.Count("+_Quiz"), 1);
    EXPECT_THAT(flow.Only({"Quiz|"}), ElementsAre("Quiz|First?|", "Quiz|Second?|"));
    // Loaded already: raised a frame later, nothing loaded.
    flow.ClearRecords();
    flow.Controller().LoadQuiz("Third?", {});
    EXPECT_THAT(flow.Only({"Quiz|"}), IsEmpty());
    flow.Frames(2);
    EXPECT_THAT(flow.Only({"Quiz|", "+"}), ElementsAre("Quiz|Third?|"));
}

TEST_F(SceneControllerTest, UIScenesLoadOnceAndCallbacksRunOnlyWhenSomethingHappened) {
    int loaded = 0, hidden = 0;
    flow.Controller().LoadUIScene("_Settings", [&] { ++loaded; });
    flow.Controller().LoadUIScene("_Settings", [&] { ++loaded; });
    flow.Settle();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(flow.Count("+_Settings"), 1);
    flow.Controller().LoadUIScene("_Settings", [&] { ++loaded; });
    flow.Settle();
    EXPECT_EQ(loaded, 1) << "an already loaded scene calls no callback";

    flow.Controller().HideUIScreen("_Load", [&] { ++hidden; });
    EXPECT_EQ(hidden, 0) << "a scene that is not loaded calls no callback";
    flow.Controller().HideUIScreen("_Settings", [&] { ++hidden; });
    EXPECT_EQ(hidden, 1) << "the callback runs at once, before the unload completes";
    flow.Settle();
    EXPECT_FALSE(flow.IsLoaded("_Settings"));
}

TEST_F(SceneControllerTest, ScreenClosedWhileItIsStillLoadingClosesOnceItIsIn) {
    int hidden = 0;
    flow.Controller().LoadUIScene("_Settings", nullptr);
    flow.Controller().HideUIScreen("_Settings", [&] { ++hidden; });
    EXPECT_EQ(hidden, 0);
    flow.Settle();
    EXPECT_FALSE(flow.IsLoaded("_Settings"));
    EXPECT_EQ(hidden, 1);
}

TEST_F(SceneControllerTest, SceneConfigNamesTheJournalSections) {
    using Larkspur::Moonhollow::JournalSections;
    const auto& config = flow.Controller().config;
    EXPECT_EQ(config.GetJournalSection(JournalSections::CharacterSheet), "_CharacterSheet");
    EXPECT_EQ(config.GetJournalSection(JournalSections::StudentIndex), "_NPCIndex");
    EXPECT_EQ(config.GetJournalSection(JournalSections::TeacherIndex), "_TeacherIndex");
    EXPECT_EQ(config.GetJournalSection(JournalSections::Notes), "_Notes");
    EXPECT_EQ(config.GetJournalSection(JournalSections(7)), "");
}

}  // namespace
}  // namespace moonhollow_test
