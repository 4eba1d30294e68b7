// A whole day of the fixture story "pimsy", played headless from the first
// request to begin to the game-over screen through key presses and choices,
// saved mid-way and loaded again at the end.
#include "minigames/fizzlepop/game_over_canvas.h"
#include "support/flow.h"

#include "map/map_events.h"
#include "events/story_events.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace moonhollow_test {
namespace {

using Larkspur::Events::StoryEvents;
using Larkspur::Moonhollow::DayTime;
using Larkspur::Moonhollow::Game;
namespace Minigames = Larkspur::Moonhollow::Minigames;
using Larkspur::Moonhollow::MapEvents;
using Larkspur::Moonhollow::MapStatus;
using Larkspur::Moonhollow::Data::Attribute;
using Larkspur::Moonhollow::Data::Protagonist;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::initializer_list<std::string_view> SHOWN = {"Narrator|",  "Player|",  "NPC|",
                                                       "Interrupt|", "Choices|", "Quiz|"};

class Playthrough : public ::testing::Test {
protected:
    void SetUp() override {
        flow.Boot();
        flow.LoadStory("pimsy");
    }
    // A press of Space through the in-game conversation, then whatever the
    // request set going has finished.
    std::vector<std::string> Press() {
        flow.ClearRecords();
        flow.Press(engine::Key::Space);
        flow.Settle();
        return flow.Only(SHOWN);
    }
    std::vector<std::string> Choose(int index) {
        flow.ClearRecords();
        StoryEvents::Choose(index);
        flow.Settle();
        return flow.Only(SHOWN);
    }
    Larkspur::State::GameState& State() { return *Game::State(); }

    Flow flow;
};

TEST_F(Playthrough, FromBeginToGameOverWithASaveLoadedAtTheEnd) {
    auto& game = flow.Driver();
    game.BeginOrRestart();
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Bedroom");
    flow.Seconds(Game::FIRST_LINE_DELAY + 0.1);
    EXPECT_THAT(flow.Only(SHOWN), ElementsAre("Narrator|The alarm rings.|morning"));

    EXPECT_THAT(Press(), ElementsAre("Player|Pimsy|Five more minutes...|sleepy,neutral,mood: tired"));

    // Three directives and the next line in one request.
    EXPECT_THAT(Press(), ElementsAre("NPC|Up you get, it's the herb quiz today!|Nessa|cheerful"));
    EXPECT_THAT(flow.Only({"Sound|", "ShowProp|", "ShowActor|"}),
                ElementsAre("Sound|alarm", "ShowProp|lamp", "ShowActor|Nessa|cheerful"));

    EXPECT_THAT(Press(), ElementsAre("Quiz|Which herb cures a cough?|Mint.;Nettle."));
    EXPECT_THAT(flow.Only({"SkillUp|"}), ElementsAre("SkillUp|Smarts|2"));
    EXPECT_THAT(Choose(0), ElementsAre("NPC|Right!|Nessa|happy"));

    // To the classroom, without the loading screen; the next line waits for the scene.
    EXPECT_THAT(Press(), ElementsAre("NPC|Sit down, please.|Osric|neutral"));
    EXPECT_THAT(flow.Only({"SkillUp|", "HideActor|", "BeforeScene", "AfterScene", "NPC|"}),
                ElementsAre("SkillUp|Charm|1", "HideActor|nessa", "BeforeSceneLoad", "AfterSceneLoad",
                            "NPC|Sit down, please.|Osric|neutral"));
    EXPECT_EQ(flow.ActiveScene(), "Classroom");
    EXPECT_EQ(State().CurrentScene->DisplayName, "Herbology Classroom");
    EXPECT_EQ(State().Time.Time, DayTime::Afternoon);
    EXPECT_TRUE(flow.Script().HasMet("Osric"));
    EXPECT_EQ(Game::GetReputation("Osric"), 3);

    EXPECT_THAT(Press(), ElementsAre("Player|Pimsy|Sorry, sir!|embarrassed,stern,mood: sheepish"));

    // The journal pauses the story; keys do nothing until it is closed.
    EXPECT_THAT(Press(), IsEmpty());
    EXPECT_TRUE(game.paused());
    EXPECT_TRUE(flow.IsLoaded("_CharacterSheet"));
    EXPECT_THAT(Press(), IsEmpty());
    flow.ClearRecords();
    StoryEvents::UnPause();   // the journal closes...
    StoryEvents::Continue();  // ...and its back button goes on with the story
    EXPECT_THAT(flow.Only(SHOWN), ElementsAre("NPC|Now, take out your notebooks.|Osric|neutral"));

    EXPECT_THAT(Press(), ElementsAre("Choices|Pimsy: Write neatly.;Pimsy: Doodle a frog."));
    const std::string saved = game.Save();

    EXPECT_THAT(Choose(0), ElementsAre("Interrupt|Look me up in your journal if you must."));
    EXPECT_TRUE(flow.IsLoaded("_NPCIndex"));
    EXPECT_EQ(game.GetStat(Attribute::Skills), 5);
    EXPECT_THAT(Press(), ElementsAre("Interrupt|That is my page."));
    EXPECT_TRUE(flow.IsLoaded("Osric"));
    EXPECT_THAT(Press(), ElementsAre("Narrator|The lesson drags on.|"));
    EXPECT_FALSE(flow.IsLoaded("Osric"));
    EXPECT_FALSE(flow.IsLoaded("_NPCIndex"));

    // Out to the grounds behind the loading screen, where the map takes over.
    EXPECT_THAT(Press(), IsEmpty());
    EXPECT_EQ(flow.ActiveScene(), "Exterior");
    EXPECT_EQ(flow.Count("BeforeSceneUnload"), 1);
    EXPECT_EQ(State().Map, MapStatus::Open);
    EXPECT_EQ(State().Time.Time, DayTime::Evening);
    EXPECT_THAT(Press(), IsEmpty());
    EXPECT_FALSE(game.isFinished()) << "the story waits for the map";

    // The player picks the library on the map and confirms.
    MapEvents::OpenConfirmation("Library", nullptr);
    flow.Settle();
    flow.ClearRecords();
    StoryEvents::ChoosePath("LibraryMap");
    StoryEvents::Continue();
    EXPECT_THAT(flow.Only(SHOWN), ElementsAre("Choices|Yes;No"));
    EXPECT_EQ(State().Map, MapStatus::Confirmation);
    EXPECT_THAT(Choose(0), ElementsAre("NPC|Shh! This is a library.|Vells|stern"));
    EXPECT_GE(flow.Count("MapConfirmation.Hide"), 1);  // by the choice, and again by the story's flag
    EXPECT_EQ(State().Map, MapStatus::Closed);
    EXPECT_EQ(flow.ActiveScene(), "Library");

    // The card duel, and back to the room when it ends.
    EXPECT_THAT(Press(), IsEmpty());
    EXPECT_EQ(flow.ActiveScene(), "Fizzlepop");
    flow.ClearRecords();
    // Its end screen hands play back; the room shows the line after the duel, once.
    Minigames::FizzlepopEvents::GameOver({});
    flow.Scenes().FindFirstActive<Minigames::GameOverCanvas>()->Continue();
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Library");
    EXPECT_THAT(flow.Only(SHOWN), ElementsAre("NPC|Not bad, for a beginner.|Vells|impressed"));
    EXPECT_THAT(Press(), ElementsAre("Player|Pimsy|What a day.|tired"));
    EXPECT_EQ(State().Stats[Attribute::Luck], 2);
    EXPECT_EQ(State().Time.Day, 2);
    EXPECT_EQ(State().Time.Time, DayTime::Night);

    // The last directive, then the end of the story.
    EXPECT_THAT(Press(), IsEmpty());
    EXPECT_EQ(flow.Count("HideProp|lamp"), 1);
    EXPECT_TRUE(game.isFinished());
    EXPECT_EQ(flow.ActiveScene(), "_GameOver");
    const int asked = flow.StoryContinues();
    EXPECT_THAT(Press(), IsEmpty());
    EXPECT_EQ(flow.Count("Conversation.Continue"), 0) << "keys are not read once the story has ended";
    EXPECT_EQ(flow.StoryContinues(), asked);

    // The save made at the notebook choice puts the player back in the classroom.
    flow.ClearRecords();
    game.LoadStory(Protagonist::Pimsy);
    game.Load(saved);
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Classroom");
    EXPECT_EQ(State().Time.Time, DayTime::Afternoon);
    EXPECT_EQ(State().Stats[Attribute::Luck], 0);
    EXPECT_THAT(flow.Only(SHOWN), ElementsAre("NPC|Now, take out your notebooks.|Osric|neutral"));
    EXPECT_THAT(Press(), ElementsAre("Choices|Pimsy: Write neatly.;Pimsy: Doodle a frog."));
    EXPECT_THAT(Choose(1), ElementsAre("Interrupt|Look me up in your journal if you must."));
    EXPECT_EQ(game.GetStat(Attribute::Moxie), 6);
}

}  // namespace
}  // namespace moonhollow_test
