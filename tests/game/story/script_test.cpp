// The story script and the game's story variables, on the fixture stories.
#include "support/flow.h"

#include "events/story_events.h"
#include "data/listings.h"
#include "story/errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace moonhollow_test {
namespace {

using Larkspur::Events::StoryEvents;
using Larkspur::Moonhollow::GameScript;
using Larkspur::Moonhollow::MapStatus;
using Larkspur::Moonhollow::TextAsset;
using Larkspur::Moonhollow::Data::Attribute;
using Larkspur::Moonhollow::Data::Protagonist;
using Larkspur::State::GameState;
using ::testing::ElementsAre;

// Each test gets a booted start scene whose two story assets are replaced by fixtures, so expected
// lines and values come from the fixture stories and not from the shipped text. No story is loaded
// here: a test calls LoadStory itself, and one that doesn't sees the script without a story.
class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        flow.Boot();
        // Boot has to come first, because Script() looks for the driver in the loaded scenes and
        // throws when there is none. The pointer is kept for the whole test, so the tests stay
        // within the scene that owns the script.
        script = &flow.Script();
        script->pimsyScript = TextAsset::FromText(FixtureStory("pimsy"));
        script->ozenneScript = TextAsset::FromText(FixtureStory("ozenne"));
        // Drops the records of the boot only. The log keeps its entries, so a test that counts
        // errors also counts those written while booting.
        flow.ClearRecords();
    }
    Flow flow;
    GameScript* script = nullptr;
};

// Each protagonist is told apart by the first line of the story returned. The value cast from 5
// expects Ozenne's line too, so a value that isn't Pimsy ends up with a usable story instead of a
// failure.
TEST_F(ScriptTest, GetStoryPicksTheProtagonistsAsset) {
    struct Case {
        Protagonist player;
        const char* firstLine;
    };
    for (auto c :
         {Case{Protagonist::Pimsy, "The alarm rings."}, Case{Protagonist::Ozenne, "Ozenne: Another day, another book."},
          Case{Protagonist(5), "Ozenne: Another day, another book."}}) {
        auto story = script->GetStory(c.player);
        ASSERT_TRUE(story);
        // The story returned by GetStory is read directly, so its line still ends in a newline.
        // GameScript::Continue gives the same line without it.
        EXPECT_EQ(story->Continue(), std::string(c.firstLine) + "\n");
    }
    EXPECT_FALSE(script->isAssigned()) << "GetStory does not keep the story";
}

// Loading places the story before its first line: the text and the choices are empty until
// Continue is called, yet canContinue is already true.
TEST_F(ScriptTest, ContinueTrimsAndCurrentTextFollows) {
    script->LoadStory(Protagonist::Pimsy);
    EXPECT_EQ(script->currentText(), "");
    EXPECT_TRUE(script->currentChoices().empty());
    EXPECT_TRUE(script->canContinue());
    EXPECT_EQ(script->Continue(), "The alarm rings.");
    EXPECT_EQ(script->currentText(), "The alarm rings.");
    EXPECT_THAT(script->currentTags(), ElementsAre("morning"));
}

TEST_F(ScriptTest, WithoutAStoryReadsAreNeutralAndLogged) {
    ASSERT_FALSE(script->isAssigned());
    EXPECT_EQ(script->GetIntVar("day"), 0);
    EXPECT_EQ(script->GetVar("currentRoom"), "");
    EXPECT_FALSE(script->hasChoices());
    EXPECT_FALSE(script->canContinue());
    EXPECT_EQ(script->Continue(), "");
    // The log is checked with a lower bound, so this test doesn't fix which of the reads above
    // write an error or how many each one writes.
    EXPECT_GE(flow.Log().Count(engine::LogLevel::Error), 3);
}

TEST_F(ScriptTest, VariablesReadAsIntegersOrText) {
    script->LoadStory(Protagonist::Pimsy);
    EXPECT_EQ(script->GetIntVar("day"), 1);
    EXPECT_EQ(script->GetIntVar("showMap"), 0);
    script->SetIntVar("showSpeaker", 1);
    EXPECT_EQ(script->GetIntVar("showSpeaker"), 1);
    EXPECT_EQ(script->GetVar("currentRoom"), "Bedroom");

    // A missing variable is not an exception: the caller gets 0 or an empty string, and the
    // warning that names the variable is what tells it from a real 0 or empty text.
    EXPECT_EQ(script->GetIntVar("nope"), 0);
    EXPECT_TRUE(flow.Log().Contains(engine::LogLevel::Warning, "Can't find a variable named nope"));
    EXPECT_EQ(script->GetVar("nada"), "");
    EXPECT_TRUE(flow.Log().Contains(engine::LogLevel::Warning, "Can't find a variable named nada"));

    // The variable exists but holds "Bedroom", which can't be read as a number, so here the caller
    // does get an exception.
    EXPECT_THROW(script->GetIntVar("currentRoom"), Larkspur::Utils::FormatError);
}

TEST_F(ScriptTest, UnknownPathIsLoggedNotRaised) {
    script->LoadStory(Protagonist::Pimsy);
    EXPECT_NO_THROW(script->ChoosePathString("NoSuchKnot"));
    EXPECT_TRUE(flow.Log().ContainsSubstring(engine::LogLevel::Error, "NoSuchKnot"));
    // The count covers the whole log, so an extra error from the boot or from LoadStory would also
    // break this line.
    EXPECT_EQ(flow.Log().Count(engine::LogLevel::Error), 2);
}

TEST_F(ScriptTest, ChoosePathEventMovesTheStory) {
    script->LoadStory(Protagonist::Pimsy);
    // Nothing is called on the script here. It has to hear the event through the static hub, and
    // the next Continue shows that the jump has taken place.
    StoryEvents::ChoosePath("library");
    EXPECT_EQ(script->Continue(), "Vells: Shh! This is a library.");
}

TEST_F(ScriptTest, SaveThenLoadRestoresPositionChoicesAndVariables) {
    script->LoadStory(Protagonist::Pimsy);
    // Seven lines bring the fixture to its first choice. Adding or removing a line before that
    // point in the story means changing this number, and the assertion below catches a mismatch.
    for (int i = 0; i < 7; ++i) script->Continue();
    ASSERT_TRUE(script->hasChoices());
    std::string saved = script->Save();
    std::string text = script->currentText();
    int smarts = script->GetStat(Attribute::Smarts);

    // Moves the story past the saved point, and the ASSERT_NE below proves that the text has
    // changed. Without that, Load could do nothing and the checks after it would still pass.
    script->ChooseChoiceIndex(1);
    script->Continue();
    script->Continue();
    ASSERT_NE(script->currentText(), text);

    script->Load(saved);
    EXPECT_EQ(script->currentText(), text);
    EXPECT_EQ(script->GetStat(Attribute::Smarts), smarts);
    ASSERT_EQ(script->currentChoices().size(), 2u);
    EXPECT_EQ(script->currentChoices()[0].Text, "Mint.");
    // The text can't be parsed as a state. The check after it relies on the position restored by
    // the good load above.
    EXPECT_THROW(script->Load("{ not a state"), ink::StateError);
    EXPECT_EQ(script->currentText(), text) << "a failed load leaves the story as it was";
}

TEST_F(ScriptTest, RestartGoesBackToTheStartWithInitialVariables) {
    script->LoadStory(Protagonist::Pimsy);
    while (script->canContinue()) script->Continue();
    // Moxie starts at 5 in the fixture. Setting it to 9 makes sure that the 5 read after Restart
    // comes from a reset and not from a value that was never touched.
    script->SetIntVar("Moxie", 9);
    script->Restart();
    EXPECT_EQ(script->GetStat(Attribute::Moxie), 5);
    EXPECT_EQ(script->Continue(), "The alarm rings.");
}

TEST_F(ScriptTest, TypedReadersReadTheirVariables) {
    script->LoadStory(Protagonist::Pimsy);
    EXPECT_EQ(script->currentSceneName(), "Bedroom");
    EXPECT_TRUE(script->IsBedroom());
    EXPECT_EQ(script->currentPlayer(), "Pimsy");
    EXPECT_EQ(script->Time(), "Morning");
    EXPECT_EQ(script->GetDay(), 1);
    EXPECT_EQ(script->GetRoomDisplayName("Bedroom"), "Your Bedroom");
    EXPECT_EQ(script->GetRoomDisplayName("Attic"), "") << "a room without a display name";
    EXPECT_EQ(script->GetPlayerBio("Pimsy"), "Always five minutes late.");
    EXPECT_EQ(script->GetActorMetadata("Osric", "Comments1"), "Keeps mint in his pockets.");
    // The two lookups build their variable names differently: the event name is all lower case,
    // while the reputation name keeps the capitals of the actor's name.
    EXPECT_EQ(script->GetEvent("Osric"), 1) << "reads osricevent";
    EXPECT_EQ(script->GetReputation("Osric"), 2) << "reads OsricReputation";
    EXPECT_EQ(script->GetReputation("Nessa"), -1);
    // An unknown name reads as 0, the same as a neutral reputation, while Nessa's -1 shows that
    // negative values come through unchanged.
    EXPECT_EQ(script->GetReputation("Nobody"), 0);
    EXPECT_TRUE(script->HasMet("Nessa"));
    EXPECT_FALSE(script->HasMet("Osric"));
    EXPECT_EQ(script->GetStat(Attribute::Skills), 4);
    EXPECT_EQ(script->GetBackgroundMusic(), "MorningTheme");
    EXPECT_FALSE(script->IsMap());
    EXPECT_FALSE(script->IsMapConfirmation());
    EXPECT_FALSE(script->IsNPCSpeaking());
}

// The exception leaves LoadStory itself, and afterwards IsLoaded must still be false, so callers
// can't go on with a half-prepared story.
TEST_F(ScriptTest, AStoryWithoutAnObservedVariableFailsToLoad) {
    script->pimsyScript = TextAsset::FromText(FixtureStory("missing_observed"));
    EXPECT_THROW(script->LoadStory(Protagonist::Pimsy), ink::StoryError);
    EXPECT_FALSE(script->IsLoaded());
}

TEST_F(ScriptTest, ABrokenStoryAssetFailsToLoad) {
    script->pimsyScript = TextAsset::FromText("{ this is not a story");
    EXPECT_THROW(script->LoadStory(Protagonist::Pimsy), ink::LoadError);
    EXPECT_FALSE(script->IsLoaded());
}

// Wrong types don't stop the load. The error appears later, either from the reader that needs an
// integer or from Continue once the story has moved to the "flip" knot.
TEST_F(ScriptTest, ObservedFlagsThatAreNotIntegersAreErrorsForTheCaller) {
    script->pimsyScript = TextAsset::FromText(FixtureStory("bad_types"));
    script->LoadStory(Protagonist::Pimsy);
    EXPECT_THROW(script->IsMapConfirmation(), Larkspur::Utils::InvalidCastError);
    script->ChoosePathString("flip");
    EXPECT_THROW(script->Continue(), Larkspur::Utils::InvalidCastError);
}

TEST_F(ScriptTest, ImportFillsTheStateFromTheStory) {
    script->pimsyScript = TextAsset::FromText(FixtureStory("driver"));
    script->LoadStory(Protagonist::Pimsy);
    struct Case {
        const char* knot;
        int day;
        Larkspur::Moonhollow::DayTime expected;
    };
    // The second case expects day 2 but Morning: the day comes from the story, while the time
    // stays at the value a fresh GameState starts with.
    for (auto c : {Case{"dinner_on_day_three", 3, Larkspur::Moonhollow::DayTime::Dinnertime},
                   Case{"lunch_on_day_two", 2, Larkspur::Moonhollow::DayTime::Morning}}) {
        SCOPED_TRACE(c.knot);
        script->ChoosePathString(c.knot);
        // Choosing a path only moves the story's position. The knot's content, with any
        // assignments in it, runs on Continue, so the import has to come after it.
        script->Continue();
        // A new state for each case keeps the time set by the first one from hiding a missing
        // update in the second.
        GameState state;
        state.Import(*script);
        EXPECT_EQ(state.Time.Day, c.day);
        EXPECT_EQ(state.Time.Time, c.expected);
        ASSERT_TRUE(state.CurrentScene);
        EXPECT_EQ(state.CurrentScene->Name, "Bedroom");
        EXPECT_EQ(state.CurrentScene->DisplayName, "Your Bedroom");
        EXPECT_EQ(state.Map, MapStatus::Closed);
        EXPECT_EQ(state.Stats.size(), 6u);
        EXPECT_EQ(state.Stats[Attribute::Moxie], 5);
    }
    script->SetIntVar("showMap", 1);
    GameState open;
    open.Import(*script);
    EXPECT_EQ(open.Map, MapStatus::Open);
    // Follows the showMap change above on the same script. An import now has to report
    // Confirmation and no longer Open.
    script->SetShowMapConfirmation();
    GameState confirming;
    confirming.Import(*script);
    EXPECT_EQ(confirming.Map, MapStatus::Confirmation);
}

TEST(GameTimeTest, TimeNamesAreExactAndUnknownNamesChangeNothing) {
    using Larkspur::Moonhollow::DayTime;
    using Larkspur::State::GameTime;
    GameTime time(4, "Evening");
    EXPECT_EQ(time.Day, 4);
    EXPECT_TRUE(time.IsEvening());
    // The time was set to Evening, so a rejected name shows up as Evening being kept and not as a
    // fall back to Morning.
    time.SetTime("afternoon");
    EXPECT_TRUE(time.IsEvening()) << "names are case-sensitive";
    time.SetTime("Afternoon");
    EXPECT_TRUE(time.IsAfternoon());
    time.SetDay(9);
    EXPECT_EQ(time.Day, 9);
    // The constructor has no earlier time to keep, so an unknown name leaves the default, Morning.
    EXPECT_EQ(GameTime(2, "Brunch").Time, DayTime::Morning);
    GameState fresh;
    EXPECT_EQ(fresh.Map, MapStatus::Closed);
    EXPECT_FALSE(fresh.MapOpen());
    EXPECT_EQ(fresh.Time.Day, 1);
    EXPECT_EQ(fresh.Time.Time, DayTime::Morning);
    EXPECT_FALSE(fresh.CurrentScene);
    EXPECT_TRUE(fresh.Stats.empty());
}

TEST(ListingsTest, ListEveryValueInOrder) {
    using namespace Larkspur::Moonhollow::Data;
    auto attributes = Attributes::GetAll();
    ASSERT_EQ(attributes.size(), 6u);
    // With six attributes the values must be 0 to 5 in list order, without gaps. A reordered or
    // renumbered enumerator fails here.
    for (std::size_t i = 0; i < attributes.size(); ++i) EXPECT_EQ(int(attributes[i]), int(i));
    auto games = Minigames::GetAll();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0], Minigame::Fizzlepop);
    EXPECT_EQ(games[1], Minigame::Hexblast);
}

}  // namespace
}  // namespace moonhollow_test
