// The story driver on the fixture story "driver": each test jumps to the knot
// that exercises one rule and asks the story to continue.
#include "minigames/fizzlepop/game_over_canvas.h"
#include "support/flow.h"
#include "events/conversation_events.h"

#include "engine/ui/selectable.h"
#include "map/map_events.h"
#include "scenes/screen_openers.h"
#include "journal/journal_events.h"
#include "events/story_events.h"
#include "events/story_status.h"
#include "story/errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace moonhollow_test {
namespace {

using Larkspur::Events::ConversationEvents;
using Larkspur::Events::StoryEvents;
using Larkspur::Moonhollow::Game;
namespace Minigames = Larkspur::Moonhollow::Minigames;
using Larkspur::Moonhollow::MapEvents;
using Larkspur::Moonhollow::MapStatus;
using Larkspur::Moonhollow::Data::Attribute;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What the driver tells the views.
const std::initializer_list<std::string_view> SPEECH = {"Narrator|",  "Player|",  "NPC|",
                                                        "Interrupt|", "Choices|", "Quiz|"};

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        flow.Boot();
        flow.LoadStory("driver");
        game().BeginOrRestart();
        flow.Settle();
        flow.Seconds(Game::FIRST_LINE_DELAY + 0.1);
        ASSERT_EQ(flow.Count("Narrator|Ready.|"), 1);
        flow.ClearRecords();
    }
    Game& game() { return flow.Driver(); }
    Larkspur::State::GameState& state() { return *Game::State(); }
    void Jump(const char* knot) {
        flow.Script().ChoosePathString(knot);
        flow.ClearRecords();
    }
    void Continue() { StoryEvents::Continue(); }
    // Smarts up to 5, then into the classroom.
    void PlayOnIntoTheClassroom() {
        Jump("stats");
        Continue();
        Jump("scene_plain");
        Continue();
        flow.Settle();
    }

    Flow flow;
};

TEST_F(GameTest, DirectivesRunInOneGoUpToTheNextShownLine) {
    Jump("three_directives");
    Continue();  // no frame passes: it all happens inside this request
    EXPECT_THAT(flow.Only({"Sound|", "ShowProp|", "HideActor|", "NPC|"}),
                ElementsAre("Sound|bell", "ShowProp|lamp", "HideActor|osric", "NPC|Done.|Osric|neutral"));
    // The story's track is asked for once the line is up (how often is the music controller's business).
    const auto after = flow.Only({"NPC|", "Music|"});
    ASSERT_GE(after.size(), 2u);
    EXPECT_EQ(after.back(), "Music|MorningTheme");
    EXPECT_THAT(flow.Only({"Music|"}), Each(std::string("Music|MorningTheme")));
}

TEST_F(GameTest, UnknownDirectivesAreSteppedOver) {
    Jump("unknown_directive");
    Continue();
    EXPECT_THAT(flow.Only(SPEECH), ElementsAre("NPC|Still here.|Nessa|happy"));
}

TEST_F(GameTest, EachKindOfLineRaisesItsEvent) {
    Jump("kinds");
    for (int i = 0; i < 5; ++i) Continue();
    EXPECT_THAT(flow.Only(SPEECH), ElementsAre("Narrator|Plain narration.|calm", "Narrator|Said plainly.|",
                                               "Player|Ozenne|Me, myself.|proud,stern,mood: smug",
                                               "NPC|Padded out.|Osric|stern", "NPC|Who am I?|narrator|"));
    // With the map closed each shown line brings the sidebar and the skip button.
    EXPECT_EQ(flow.Count("UI.ShowSidebar"), 5);
    EXPECT_EQ(flow.Count("UI.ShowSkipButton"), 5);
    EXPECT_EQ(flow.Count("UI.Show"), 5);
}

TEST_F(GameTest, QuizGetsTheChoicesAndHoldsTheInterfaceUntilASpokenLine) {
    Jump("quiz");
    Continue();
    EXPECT_TRUE(game().isQuiz());
    flow.Settle();
    EXPECT_THAT(flow.Only(SPEECH), ElementsAre("Quiz|Which herb cures a cough?|Mint.;Nettle."));
    EXPECT_TRUE(flow.IsLoaded("_Quiz"));

    flow.ClearRecords();
    Continue();  // the answers are up: no regular choice list, no hiding
    EXPECT_THAT(flow.Only(SPEECH), IsEmpty());
    EXPECT_EQ(flow.Count("UI.Hide"), 0);

    StoryEvents::Choose(0);
    EXPECT_THAT(flow.Only(SPEECH), ElementsAre("NPC|Right!|Nessa|happy")) << "the option's own line is stepped over";
    EXPECT_EQ(flow.Count("UI.Hide"), 0) << "still a quiz when that advance began";
    EXPECT_FALSE(game().isQuiz());
    flow.ClearRecords();
    Continue();
    EXPECT_EQ(flow.Count("UI.Hide"), 1);
    EXPECT_THAT(flow.Only(SPEECH), ElementsAre("NPC|Next question.|Nessa|neutral"));
}

TEST_F(GameTest, NothingBringsTheSkipButtonBackWhileTheQuizIsUp) {
    Jump("quiz_then_line");
    Continue();
    flow.Settle();
    ASSERT_TRUE(flow.IsLoaded("_Quiz"));
    EXPECT_EQ(flow.Count("UI.ShowSkipButton"), 0) << "the quiz line itself does not raise it";
    EXPECT_EQ(flow.Count("UI.ShowSidebar"), 0);

    // The story shown again with the quiz up (as after a room load) leaves it be.
    flow.ClearRecords();
    game().ShowStory();
    Continue();
    flow.Settle();
    EXPECT_EQ(flow.Count("UI.ShowSkipButton"), 0);
    EXPECT_THAT(flow.Only(SPEECH), IsEmpty()) << "the line after the prompt stays behind the quiz";
    EXPECT_TRUE(game().isQuiz());

    StoryEvents::Choose(1);
    flow.ClearRecords();
    Jump("choices");
    Continue();
    EXPECT_EQ(flow.Count("UI.ShowSkipButton"), 1) << "a spoken line after the quiz brings it back";
}

TEST_F(GameTest, QuizPromptFollowedByALineOffersTheChoicesAfterIt) {
    Jump("quiz_then_line");
    Continue();
    flow.Settle();
    EXPECT_THAT(flow.Only(SPEECH), ElementsAre("Quiz|Pick a colour.|Red.;Blue."));
}

TEST_F(GameTest, ChoicesAreOfferedAndTheChosenOptionsLineIsSteppedOver) {
    Jump("choices");
    Continue();
    Continue();
    EXPECT_THAT(flow.Only(SPEECH),
                ElementsAre("NPC|Pick one.|Osric|neutral", "Choices|Pimsy: The first.;Pimsy: The second."));
    flow.ClearRecords();
    StoryEvents::Choose(1);
    EXPECT_THAT(flow.Only(SPEECH), ElementsAre("NPC|Second, then.|Osric|happy"));
}

// Options still on screen after the story moved on (a second click while they
// fade, a slot picked twice) pick nothing: the story goes on as it was.
TEST_F(GameTest, APickOfAnOptionNoLongerOfferedChangesNothing) {
    Jump("choices");
    Continue();
    Continue();
    StoryEvents::Choose(1);
    flow.ClearRecords();
    const std::string before = flow.Script().Save();
    StoryEvents::Choose(0);
    StoryEvents::Choose(1);
    EXPECT_EQ(flow.Log().Count(engine::LogLevel::Error), 0);
    EXPECT_THAT(flow.Only(SPEECH), ::testing::IsEmpty());
    EXPECT_EQ(flow.Script().Save(), before);
}

TEST_F(GameTest, RepeatChoiceShowsTheChosenOptionsLine) {
    game().repeatChoice = true;
    Jump("choices");
    Continue();
    Continue();
    flow.ClearRecords();
    StoryEvents::Choose(0);
    EXPECT_THAT(flow.Only(SPEECH), ElementsAre("Player|Pimsy|The first.|"));
}

TEST_F(GameTest, ChangeSceneGoesToTheRoomOfTheStoryAndShowsTheNextLineAfterTheLoad) {
    struct Case {
        const char* knot;
        const char* room;
        bool loadingScreen;
        const char* line;
    };
    for (auto c : {Case{"scene_plain", "Classroom", false, "NPC|Welcome to class.|Osric|neutral"},
                   Case{"scene_loading", "Library", true, "NPC|Quiet, please.|Vells|stern"}}) {
        SCOPED_TRACE(c.knot);
        Jump(c.knot);
        Continue();
        EXPECT_THAT(flow.Only(SPEECH), IsEmpty()) << "the line waits for the new scene";
        flow.Settle();
        EXPECT_EQ(flow.ActiveScene(), c.room);
        EXPECT_EQ(state().CurrentScene->Name, c.room);
        EXPECT_EQ(flow.Count("BeforeSceneUnload"), c.loadingScreen ? 1 : 0);
        EXPECT_THAT(flow.Only({"AfterSceneLoad", "NPC|"}), ElementsAre("AfterSceneLoad", c.line));
    }
}

// The player's presses while the room changes go nowhere: the line after the
// change waits for the new room, and what follows it (characters walking on)
// must not run before that room is there to show them.
TEST_F(GameTest, APressWhileTheRoomChangesDoesNotStepPastTheLineThatWaitsForIt) {
    Jump("scene_walk_in");
    Continue();
    flow.Seconds(2);
    ConversationEvents::Continue();  // on to the room change
    flow.Seconds(0.45);
    ASSERT_TRUE(flow.Controller().IsSwitching());
    ConversationEvents::Continue();
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Classroom");
    EXPECT_THAT(flow.Only(SPEECH), ElementsAre("Narrator|Before the walk.|", "Narrator|The room is empty.|"));
}

// No scene load follows a refused switch, so the line after the directive is shown at once.
TEST_F(GameTest, ChangeSceneToTheActiveRoomSwitchesNothingAndShowsTheNextLine) {
    Jump("scene_same_room");
    Continue();
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Bedroom");
    EXPECT_EQ(flow.Count("AfterSceneLoad"), 0);
    EXPECT_THAT(flow.Only(SPEECH), ElementsAre("Narrator|The room stays as it was.|"));
    Continue();
    EXPECT_THAT(flow.Only(SPEECH),
                ElementsAre("Narrator|The room stays as it was.|", "Narrator|Shown on the next request.|"));
}

TEST_F(GameTest, ChangeSceneIgnoredDuringAFadeShowsTheNextLineOnce) {
    Jump("scene_plain");
    flow.Fader().StartTask(flow.Fader().FadeOut());  // a fade of its own, no switch behind it
    Continue();
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Bedroom");
    EXPECT_THAT(flow.Only(SPEECH), ElementsAre("NPC|Welcome to class.|Osric|neutral"));
}

TEST_F(GameTest, ChangeSceneDuringAnotherSwitchShowsTheNextLineOnceThatSwitchIsIn) {
    Jump("scene_plain");
    flow.Controller().SwitchScene("Library", false);
    Continue();
    EXPECT_THAT(flow.Only(SPEECH), IsEmpty());
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Library");
    EXPECT_THAT(flow.Only(SPEECH), ElementsAre("NPC|Welcome to class.|Osric|neutral"));
}

// A room switched to without the loading screen keeps the interface up: the
// narrator's and the player's lines stay on screen through it and are not typed
// again; a character's bubble goes with the old room's stage and comes back.
TEST_F(GameTest, ALineOnScreenThroughASwitchIsNotShownAgain) {
    struct Case {
        const char* knot;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {"kinds", {"Narrator|Plain narration.|calm"}},
        {"player_line", {"Player|Pimsy|Off I go.|happy"}},
        {"unknown_directive", {"NPC|Still here.|Nessa|happy", "NPC|Still here.|Nessa|happy"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.knot);
        flow.Controller().SwitchSceneSync("Bedroom");
        flow.Settle();
        Jump(c.knot);
        Continue();
        flow.Controller().SwitchScene("Library", false);
        flow.Settle();
        ASSERT_EQ(flow.ActiveScene(), "Library");
        EXPECT_EQ(flow.Only(SPEECH), c.shown);
    }
}

TEST_F(GameTest, SceneChangeRightBeforeTheEndFinishesThenGoesToGameOver) {
    Jump("scene_then_end");
    Continue();
    EXPECT_TRUE(game().isFinished());
    flow.Settle();
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "_GameOver");
    EXPECT_TRUE(flow.IsLoaded("Start")) << "the start scene is never unloaded";
    EXPECT_FALSE(flow.IsLoaded("Classroom"));
    EXPECT_FALSE(flow.IsLoaded("Bedroom"));
    EXPECT_THAT(flow.Only({"+Classroom", "-Classroom", "+_GameOver", "AfterSceneLoad"}),
                ElementsAre("+Classroom", "AfterSceneLoad", "-Classroom", "+_GameOver"));
}

TEST_F(GameTest, ShowActorShowsTheStorysSpeakerWhateverTheArgument) {
    Jump("show_actor");
    Continue();
    EXPECT_THAT(flow.Only({"ShowActor|", "NPC|"}), ElementsAre("ShowActor|Osric|stern", "NPC|Hm.|Osric|stern"));
}

TEST_F(GameTest, SpeakerFlagShowsAndHidesTheSpeakingCharacter) {
    Jump("speaker_flag");
    Continue();
    Continue();
    EXPECT_THAT(
        flow.Only({"ShowActor|", "HideActor|", "NPC|", "Narrator|"}),
        ElementsAre("ShowActor|Nessa|happy", "NPC|Hello!|Nessa|happy", "HideActor|Nessa", "Narrator|Nessa left.|"));
}

TEST_F(GameTest, MinigameDirectiveSwitchesWithoutTheLoadingScreenAndWaits) {
    Jump("minigame");
    Continue();
    EXPECT_EQ(flow.Count("UI.HideSidebar"), 1);
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Fizzlepop");
    EXPECT_EQ(flow.Count("BeforeSceneUnload"), 0);
    EXPECT_THAT(flow.Only(SPEECH), IsEmpty()) << "the story waits for the minigame";
    Continue();  // held while the minigame is up
    EXPECT_THAT(flow.Only(SPEECH), IsEmpty());
    // The minigame's end screen hands play back: the room shows the next line.
    Minigames::FizzlepopEvents::GameOver({});
    flow.Scenes().FindFirstActive<Minigames::GameOverCanvas>()->Continue();
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Bedroom");
    EXPECT_THAT(flow.Only(SPEECH), ElementsAre("NPC|Well played.|Vells|impressed"));
}

TEST_F(GameTest, MinigameThatDoesNotExistOnlyHidesTheSidebar) {
    Jump("minigame_unknown");
    Continue();
    flow.Settle();
    EXPECT_EQ(flow.Count("UI.HideSidebar"), 1);
    EXPECT_EQ(flow.ActiveScene(), "Bedroom");
    EXPECT_THAT(flow.Only(SPEECH), IsEmpty());
    Continue();
    EXPECT_THAT(flow.Only(SPEECH), ElementsAre("Narrator|Nobody plays chess here.|"));
}

TEST_F(GameTest, ShowJournalPausesTheStoryUntilUnpaused) {
    Jump("journal");
    Continue();
    EXPECT_TRUE(game().paused());
    flow.Settle();
    EXPECT_TRUE(flow.IsLoaded("_CharacterSheet"));
    flow.ClearRecords();
    Continue();
    flow.Release(engine::Key::Space);
    EXPECT_THAT(flow.Only(SPEECH), IsEmpty());
    EXPECT_EQ(flow.Count("Conversation.Continue"), 0) << "keys are not read while paused";
    StoryEvents::UnPause();
    EXPECT_FALSE(game().paused());
    EXPECT_EQ(flow.Count("UI.Show"), 1);
    Continue();
    EXPECT_THAT(flow.Only(SPEECH), ElementsAre("NPC|Back already?|Osric|neutral"));
}

TEST_F(GameTest, JournalVariablesOpenAndCloseTheJournalAndInterruptCharacters) {
    Jump("journal_vars");
    Continue();
    flow.Settle();
    EXPECT_TRUE(flow.IsLoaded("_NPCIndex"));
    EXPECT_TRUE(game().IsJournalOpen());
    Continue();
    flow.Settle();
    EXPECT_TRUE(flow.IsLoaded("Osric"));
    EXPECT_EQ(game().GetJournalDetailCharacter(), "Osric");
    Continue();
    flow.Settle();
    EXPECT_FALSE(flow.IsLoaded("Osric"));
    EXPECT_FALSE(flow.IsLoaded("_NPCIndex"));
    EXPECT_THAT(flow.Only(SPEECH), ElementsAre("Interrupt|You may read about me.", "Player|Pimsy|Reading.|curious",
                                               "NPC|Done reading?|Osric|neutral"));
    // Any value but 0 opens the journal; only 1 counts as open when asked.
    flow.Script().SetIntVar("JournalOpen", 2);
    flow.Settle();
    EXPECT_TRUE(flow.IsLoaded("_NPCIndex"));
    EXPECT_FALSE(game().IsJournalOpen());
}

TEST_F(GameTest, StatChangesRaiseSkillUpWithTheDifference) {
    Jump("stats");
    Continue();
    Continue();
    EXPECT_THAT(flow.Only({"SkillUp|"}), ElementsAre("SkillUp|Smarts|2", "SkillUp|Smarts|-1"));
    EXPECT_EQ(state().Stats[Attribute::Smarts], 4);
    EXPECT_EQ(game().GetStat(Attribute::Smarts), 4);
}

TEST_F(GameTest, TheMapMirrorsIntoTheStateAndTheStoryWaitsForIt) {
    Jump("map_open");
    Continue();
    EXPECT_EQ(state().Map, MapStatus::Open);
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Exterior");
    EXPECT_THAT(flow.Only(SPEECH), IsEmpty()) << "lines are passed over while the map is open";
    Continue();
    EXPECT_EQ(flow.Count("Sound|wind"), 1) << "directives still run";
    EXPECT_THAT(flow.Only(SPEECH), IsEmpty());
    Continue();
    EXPECT_FALSE(game().isFinished()) << "with the map open the story waits for the map";
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Exterior");

    // A place on the map sends the story to its confirmation.
    MapEvents::OpenConfirmation("Library", nullptr);
    flow.Settle();
    StoryEvents::ChoosePath("map_confirm");
    flow.ClearRecords();
    Continue();
    EXPECT_EQ(state().Map, MapStatus::Confirmation);
    EXPECT_THAT(flow.Only(SPEECH), ElementsAre("Choices|Yes;No")) << "the confirmation's choices stand in for the line";

    StoryEvents::Choose(0);
    // The choice closes it at once; the story's own flag, cleared after the
    // option's line, closes it again, which finds nothing left to close.
    EXPECT_GE(flow.Count("MapConfirmation.Hide"), 1) << "a choice taken on the confirmation closes it first";
    EXPECT_EQ(state().Map, MapStatus::Closed);
    flow.Settle();
    EXPECT_FALSE(flow.IsLoaded("_MapConfirmation"));
    EXPECT_EQ(flow.ActiveScene(), "Library");
    EXPECT_THAT(flow.Only({"NPC|"}), ElementsAre("NPC|Shh!|Vells|stern"));
}

// Found by the monkey: a quick load over the travel question left the question's
// flag set, and every place on the map did nothing from then on.
TEST_F(GameTest, ASaveLoadedOrANewGameOverTheTravelQuestionLeavesThePlacesWorking) {
    Jump("map_open");
    Continue();
    flow.Settle();
    ASSERT_EQ(flow.ActiveScene(), "Exterior");
    const std::string saved = game().Save();
    auto ask = [&] {
        flow.Scenes().ActiveScene()->Find("Map/Places/PracticeField")->GetComponent<engine::Button>()->Press();
        flow.Settle();
        StoryEvents::ChoosePath("map_confirm");
        Continue();
        flow.Settle();
        ASSERT_EQ(state().Map, MapStatus::Confirmation);
        ASSERT_TRUE(flow.IsLoaded("_MapConfirmation"));
    };
    for (const char* leaving : {"a save loaded", "a new game"}) {
        SCOPED_TRACE(leaving);
        ask();
        if (std::string(leaving) == "a new game") {
            game().BeginOrRestart();
            flow.Settle();
            flow.Seconds(Game::FIRST_LINE_DELAY + 0.1);
            Jump("map_open");
            Continue();
        } else {
            game().Load(saved);
        }
        flow.Settle();
        ASSERT_EQ(flow.ActiveScene(), "Exterior");
        EXPECT_FALSE(MapEvents::isConfirmationOpen);
        EXPECT_FALSE(flow.IsLoaded("_MapConfirmation"));
        flow.ClearRecords();
        flow.Scenes().ActiveScene()->Find("Map/Places/PracticeField")->GetComponent<engine::Button>()->Press();
        flow.Settle();
        EXPECT_EQ(flow.Count("MapConfirmation.Show|PracticeField"), 1) << "the places answer again";
        MapEvents::HideConfirmation();
        flow.Settle();
    }
}

// Found by the monkey: a quick load with the journal open (which pauses the
// story) switched rooms and closed the journal, but the story stayed paused for
// good, and the map's travel question never came.
TEST_F(GameTest, ASaveLoadedOrANewGameOverAPausedStoryPlaysOn) {
    const std::string saved = game().Save();
    for (const char* leaving : {"a save loaded", "a new game"}) {
        SCOPED_TRACE(leaving);
        StoryEvents::Pause();  // as the journal, help or history do
        ASSERT_TRUE(game().paused());
        if (std::string(leaving) == "a new game")
            game().BeginOrRestart();
        else
            game().Load(saved);
        flow.Settle();
        EXPECT_FALSE(game().paused());
        EXPECT_FALSE(Larkspur::Moonhollow::StoryStatus::Current().Paused);

        // The map's travel question is answered again.
        Jump("map_open");
        Continue();
        flow.Settle();
        ASSERT_EQ(flow.ActiveScene(), "Exterior");
        MapEvents::OpenConfirmation("Library", nullptr);
        flow.Settle();
        flow.ClearRecords();
        StoryEvents::ChoosePath("map_confirm");
        Continue();
        EXPECT_THAT(flow.Only(SPEECH), ElementsAre("Choices|Yes;No"));
        MapEvents::HideConfirmation();
        flow.Settle();
    }
}

TEST_F(GameTest, MapConfirmationFlagsFollowTheirOwnRules) {
    auto& script = flow.Script();
    script.SetIntVar("showMap", 1);
    EXPECT_EQ(state().Map, MapStatus::Open);
    script.SetShowMapConfirmation();
    EXPECT_EQ(state().Map, MapStatus::Confirmation);
    flow.ClearRecords();
    script.SetHideMapConfirmation();
    EXPECT_EQ(state().Map, MapStatus::Confirmation) << "closing the confirmation leaves the status";
    EXPECT_EQ(flow.Count("UI.Hide"), 1) << "and asks for the confirmation screen to close";
    game().HideMap();
    EXPECT_EQ(state().Map, MapStatus::Closed);
    EXPECT_FALSE(script.IsMap());
    EXPECT_FALSE(script.IsMapConfirmation());
}

TEST_F(GameTest, KeysBecomeOneContinueRequestPerFrame) {
    struct Case {
        std::vector<engine::Key> keys;
        int requests;
    };
    for (const auto& c :
         {Case{{engine::Key::Space}, 1}, Case{{engine::Key::Return}, 1}, Case{{engine::Key::KeypadEnter}, 1},
          Case{{engine::Key::Space, engine::Key::Return, engine::Key::KeypadEnter}, 1},
          Case{{engine::Key::Escape}, 0}}) {
        flow.ClearRecords();
        for (auto k : c.keys) flow.Run().Input().Release(k);
        flow.Frames(1);
        EXPECT_EQ(flow.Count("Conversation.Continue"), c.requests);
    }
}

TEST_F(GameTest, SkipShowsEveryLineUpToTheNextChoice) {
    Jump("skip_to_choice");
    StoryEvents::Skip();
    EXPECT_FALSE(game().isSkipping());
    EXPECT_THAT(flow.Only({"Narrator|", "NPC|", "Sound|", "Conversation.Continue"}),
                ElementsAre("Conversation.Continue", "Narrator|First line.|", "Conversation.Continue", "Sound|swoosh",
                            "Conversation.Continue", "NPC|Second line.|Osric|neutral", "Conversation.Continue"));
    flow.Settle();
    EXPECT_THAT(flow.Only({"Quiz|", "Choices|"}), ElementsAre("Quiz|Pop quiz!|Onward.;Backward."));
}

TEST_F(GameTest, ContinueDuringASkipChangesNothing) {
    // A request to continue that arrives while skipping (the conversation's
    // answer to each skipped line) must not step the story a second time.
    flow.ForwardContinueToStory();
    Jump("skip_to_choice");
    StoryEvents::Skip();
    EXPECT_EQ(flow.Count("Narrator|First line.|"), 1);
    EXPECT_EQ(flow.Count("NPC|Second line.|Osric|neutral"), 1);
    flow.Settle();
    EXPECT_EQ(flow.Count("Quiz|Pop quiz!|Onward.;Backward."), 1);
}

TEST_F(GameTest, SkipStopsAtASceneChangeAndCarriesItOut) {
    Jump("skip_over_scene");
    StoryEvents::Skip();
    EXPECT_FALSE(game().isSkipping());
    EXPECT_THAT(flow.Only(SPEECH), ElementsAre("Narrator|Before the change.|"));
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Classroom");
    EXPECT_THAT(flow.Only(SPEECH), ElementsAre("Narrator|Before the change.|", "NPC|After the change.|Osric|neutral"));
}

TEST_F(GameTest, SkipToTheEndGoesToGameOverWithoutFinishing) {
    Jump("skip_to_end");
    StoryEvents::Skip();
    EXPECT_FALSE(game().isFinished());
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "_GameOver");
}

// A skip never leaves the player paused without a page: it stops where the
// story opens the journal, the journal shows, and its Back goes on with the story.
TEST_F(GameTest, SkipStopsAtTheJournalWhichOpensAndItsBackGoesOn) {
    Jump("skip_journal");
    StoryEvents::Skip();
    flow.Settle();
    EXPECT_TRUE(game().paused());
    EXPECT_FALSE(game().isSkipping());
    EXPECT_TRUE(flow.IsLoaded("_CharacterSheet"));
    EXPECT_THAT(flow.Only(SPEECH), ElementsAre("Narrator|Opening the journal.|"));

    // Escape is Back: the journal closes and the story goes on to its next line.
    flow.Release(engine::Key::Escape);
    flow.Settle();
    EXPECT_FALSE(game().paused());
    EXPECT_FALSE(flow.IsLoaded("_CharacterSheet"));
    EXPECT_THAT(flow.Only(SPEECH),
                ElementsAre("Narrator|Opening the journal.|", "Interrupt|The index would open here."));
    // And the keys move the story again.
    flow.ForwardContinueToStory();
    flow.Press();
    EXPECT_THAT(flow.Only(SPEECH), ElementsAre("Narrator|Opening the journal.|", "Interrupt|The index would open here.",
                                               "Choices|Close it."));
}

// The journal asked for while a skip runs (outside a directive) pauses nothing.
TEST_F(GameTest, TheJournalAskedForDuringASkipLeavesTheStoryRunning) {
    using Larkspur::Events::ConversationEvents;
    ConversationEvents::OnNarratorSpeech.Add(this, 1, [](const std::string&, const ConversationEvents::Tags&) {
        Larkspur::Events::JournalEvents::ShowJournal();
    });
    Jump("skip_to_end");
    StoryEvents::Skip();
    ConversationEvents::OnNarratorSpeech.Remove(this, 1);
    EXPECT_FALSE(game().paused());
    flow.Settle();
    EXPECT_FALSE(flow.IsLoaded("_CharacterSheet"));
}

TEST_F(GameTest, SkipOverAMinigameStartsItsSwitchAndGoesOnToTheChoice) {
    Jump("skip_minigame");
    StoryEvents::Skip();
    EXPECT_THAT(flow.Only(SPEECH),
                ElementsAre("Narrator|A duel starts.|", "Narrator|After the duel.|", "Choices|Good game."));
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Fizzlepop");
}

TEST_F(GameTest, SkipThatOpensTheMapHidesTheStoryAndStaysOut) {
    Jump("skip_map");
    StoryEvents::Skip();
    EXPECT_EQ(state().Map, MapStatus::Open);
    EXPECT_THAT(flow.Only({"HideAllActors"}), ElementsAre("HideAllActors"));
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Bedroom") << "no game over while the map is open";
}

TEST_F(GameTest, RestartGoesBackToTheStartAndTheRoomTheObserversReport) {
    PlayOnIntoTheClassroom();
    ASSERT_EQ(flow.ActiveScene(), "Classroom");
    ASSERT_EQ(state().Stats[Attribute::Smarts], 5);
    auto* stateBefore = Game::State();
    flow.ClearRecords();
    game().BeginOrRestart();
    // The state object stays and is not imported again; resetting the story sets
    // its variables back, and the observers report that like any other change.
    EXPECT_EQ(Game::State(), stateBefore);
    EXPECT_EQ(state().CurrentScene->Name, "Bedroom");
    EXPECT_THAT(flow.Only({"SkillUp|"}), ElementsAre("SkillUp|Smarts|-2"));
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Bedroom");
    EXPECT_EQ(flow.Count("BeforeSceneUnload"), 1) << "the restart switches behind the loading screen";
    EXPECT_THAT(flow.Only(SPEECH), ElementsAre("Narrator|Ready.|"));
    // The restart event does the same; in the room it is already in, the switch is refused.
    flow.ClearRecords();
    StoryEvents::Restart();
    flow.Settle();
    EXPECT_TRUE(flow.Log().Contains(engine::LogLevel::Info, "This is the active scene; can't switch scenes."));
    EXPECT_THAT(flow.Only(SPEECH), ElementsAre("Narrator|Ready.|"));
}

// The end screen's way back: title, New, a protagonist. The story is loaded afresh and
// begins from a fresh state: the story's first room and its stats as they start.
TEST_F(GameTest, ASecondNewGameInOneRunBeginsFromAFreshState) {
    PlayOnIntoTheClassroom();
    ASSERT_EQ(flow.ActiveScene(), "Classroom");
    ASSERT_EQ(state().Stats[Attribute::Smarts], 5);
    flow.ClearRecords();
    flow.LoadStory("driver");
    game().BeginOrRestart();
    EXPECT_EQ(state().CurrentScene->Name, "Bedroom");
    EXPECT_EQ(state().Stats[Attribute::Smarts], 3);
    EXPECT_EQ(state().Map, MapStatus::Closed);
    flow.Settle();
    flow.Seconds(Game::FIRST_LINE_DELAY + 0.1);
    EXPECT_EQ(flow.ActiveScene(), "Bedroom");
    EXPECT_THAT(flow.Only(SPEECH), ElementsAre("Narrator|Ready.|"));
    Jump("stats");
    Continue();
    EXPECT_THAT(flow.Only({"SkillUp|"}), ElementsAre("SkillUp|Smarts|2")) << "a rise from 3 to 5, not from the old 5";
}

TEST_F(GameTest, SaveThenLoadPutsThePlayerBackInTheSavedRoomAndLine) {
    Jump("scene_plain");
    Continue();
    flow.Settle();
    ASSERT_EQ(flow.ActiveScene(), "Classroom");
    std::string saved = game().Save();
    ASSERT_FALSE(saved.empty());

    Jump("scene_loading");
    Continue();
    flow.Settle();
    ASSERT_EQ(flow.ActiveScene(), "Library");

    flow.ClearRecords();
    game().LoadStory(Larkspur::Moonhollow::Data::Protagonist::Pimsy);
    game().Load(saved);
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Classroom");
    EXPECT_EQ(state().CurrentScene->Name, "Classroom");
    EXPECT_THAT(
        flow.Only({"BeforeScene", "AfterScene", "NPC|", "UI.ShowSidebar", "Music|", "HideActor|"}),
        ElementsAre("BeforeSceneUnload", "BeforeSceneLoad", "AfterSceneLoad", "UI.ShowSidebar",
                    "NPC|Welcome to class.|Osric|neutral", "UI.ShowSidebar", "Music|MorningTheme", "HideActor|"));
}

// The save keeps only what differs from the story's start; loading it into a story
// that has been played on must set everything else back, not keep the later values.
TEST_F(GameTest, LoadingIntoAStoryPlayedOnResetsWhatTheSaveLeftOut) {
    const std::string saved = game().Save();  // Smarts still as the story starts
    Jump("stats");
    Continue();
    ASSERT_EQ(flow.Script().GetStat(Attribute::Smarts), 5);
    game().Load(saved);
    EXPECT_EQ(flow.Script().GetStat(Attribute::Smarts), 3);
    EXPECT_EQ(state().Stats[Attribute::Smarts], 3);
}

// A save of Ozenne's story handed to Pimsy's is refused and changes nothing.
TEST_F(GameTest, AStateFromTheOtherProtagonistsStoryIsRefused) {
    flow.LoadStory("driver", "ozenne", Larkspur::Moonhollow::Data::Protagonist::Ozenne);
    game().BeginOrRestart();
    flow.Settle();
    const std::string ozennes = game().Save();
    flow.LoadStory("driver", "ozenne", Larkspur::Moonhollow::Data::Protagonist::Pimsy);
    game().BeginOrRestart();
    flow.Settle();
    auto* before = Game::State();
    game().Load(ozennes);
    EXPECT_TRUE(flow.Log().ContainsSubstring(engine::LogLevel::Error, "the state was saved from a different story"));
    EXPECT_EQ(Game::State(), before) << "the game goes on as it was";
    EXPECT_EQ(flow.Script().currentPlayer(), "Pimsy");
}

TEST_F(GameTest, LoadingShowsTheSpeakerAndTheJournalAsTheSaveHadThem) {
    Jump("speaker_flag");
    Continue();  // Nessa is on stage and speaking
    Jump("journal_vars");
    Continue();  // the student index is open
    std::string saved = game().Save();
    Jump("speaker_flag");
    Continue();
    Continue();  // Nessa has left
    flow.Script().SetIntVar("JournalOpen", 0);
    flow.Settle();
    ASSERT_FALSE(flow.IsLoaded("_NPCIndex"));

    flow.ClearRecords();
    game().LoadStory(Larkspur::Moonhollow::Data::Protagonist::Pimsy);
    game().Load(saved);
    flow.Settle();
    EXPECT_EQ(flow.Count("ShowActor|Nessa|happy"), 1);
    EXPECT_TRUE(flow.IsLoaded("_NPCIndex"));
}

TEST_F(GameTest, LoadingASaveMadeOnTheMapHidesTheStory) {
    Jump("map_open");
    Continue();
    flow.Settle();
    std::string saved = game().Save();
    flow.ClearRecords();
    game().LoadStory(Larkspur::Moonhollow::Data::Protagonist::Pimsy);
    game().Load(saved);
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Exterior");
    EXPECT_EQ(state().Map, MapStatus::Open);
    EXPECT_THAT(flow.Only(SPEECH), IsEmpty());
    auto hiding = flow.Only({"AfterSceneLoad", "HideAllActors", "UI.Show"});
    ASSERT_FALSE(hiding.empty());
    EXPECT_EQ(hiding.back(), "HideAllActors") << "the story is hidden last: the map has the screen";
}

TEST_F(GameTest, ASaveThatIsNotAStateIsRefusedAndNothingChanges) {
    auto* before = Game::State();
    game().Load("certainly not a saved game");
    EXPECT_TRUE(flow.Log().ContainsSubstring(engine::LogLevel::Error, "Can't load the saved game"));
    EXPECT_EQ(Game::State(), before);
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Bedroom");
}

TEST(GameBegin, SwitchesToTheStoryRoomThenShowsTheFirstLineAfterADelay) {
    Flow fresh;
    fresh.Boot();
    fresh.LoadStory("driver");
    fresh.ClearRecords();
    fresh.Driver().BeginOrRestart();
    fresh.Settle();
    EXPECT_EQ(fresh.ActiveScene(), "Bedroom");
    EXPECT_THAT(fresh.Only({"UI.ShowSidebar", "BeforeScene", "AfterScene", "active", "HideAllActors"}),
                ElementsAre("UI.ShowSidebar", "BeforeSceneUnload", "HideAllActors", "active Start", "active Bedroom",
                            "BeforeSceneLoad", "AfterSceneLoad", "HideAllActors"));
    fresh.ClearRecords();
    fresh.Seconds(Game::FIRST_LINE_DELAY - 0.1);
    EXPECT_THAT(fresh.Only(SPEECH), IsEmpty());
    fresh.Seconds(0.2);
    EXPECT_THAT(fresh.Only({"Music|", "Narrator|"}),
                ElementsAre("Music|MorningTheme", "Narrator|Ready.|", "Music|MorningTheme"));
    ASSERT_TRUE(Game::State());
    EXPECT_EQ(Game::State()->CurrentScene->Name, "Bedroom");
    EXPECT_EQ(Game::State()->CurrentScene->DisplayName, "Your Bedroom");
    EXPECT_TRUE(fresh.Driver().storyStarted());
}

TEST(GameEnd, AStoryThatEndsAtOnceGoesToGameOverUnlessTheMapIsOpen) {
    for (bool mapOpen : {false, true}) {
        SCOPED_TRACE(mapOpen ? "map open" : "map closed");
        Flow flow;
        flow.Boot();
        flow.LoadStory("empty");
        flow.Driver().BeginOrRestart();
        flow.Settle();
        if (mapOpen) flow.Script().SetIntVar("showMap", 1);
        flow.Seconds(Game::FIRST_LINE_DELAY + 0.1);
        EXPECT_EQ(flow.Driver().isFinished(), !mapOpen);
        flow.Settle();
        EXPECT_EQ(flow.ActiveScene(), mapOpen ? "Bedroom" : "_GameOver");
        if (!mapOpen) {
            // Finished: keys are no longer read.
            flow.ClearRecords();
            flow.Release(engine::Key::Space);
            EXPECT_EQ(flow.Count("Conversation.Continue"), 0);
        }
    }
}

TEST(GameWithoutStory, KeysAndRequestsDoNothing) {
    Flow flow;
    flow.Boot();
    flow.ClearRecords();
    flow.Release(engine::Key::Space);
    EXPECT_EQ(flow.Count("Conversation.Continue"), 0);
    StoryEvents::Continue();
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Title");
    EXPECT_FALSE(flow.Driver().isFinished());
}

}  // namespace
}  // namespace moonhollow_test
