// The card duel's table in its shipped scene: the pace of a round, a click
// during the reveal, showdowns on the table, the end screen, the way back to
// the story with the result, and the way to the title when no scene controller
// is left.
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "minigames/fizzlepop/card_slot.h"
#include "minigames/fizzlepop/fizzlepop_manager.h"
#include "minigames/fizzlepop/game_over_canvas.h"
#include "minigames/fizzlepop/player_hand.h"
#include "minigames/fizzlepop/table_decorations.h"
#include "minigames/stacked_deck.h"
#include "support/flow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace moonhollow_test {
namespace {

using namespace Larkspur::Moonhollow::Minigames;
using Larkspur::Moonhollow::Game;
using ::testing::ElementsAre;

using duel_test::C;
using duel_test::Names;
using duel_test::Stacked;

class FizzlepopTable : public ::testing::Test {
protected:
    void SetUp() override {
        // What an earlier duel left behind must not matter to this one.
        FizzlepopFlags::isShowdown = true;
        FizzlepopFlags::playerTurn = true;
        flow.Boot();
    }
    void TearDown() override { FizzlepopFlags::isShowdown = FizzlepopFlags::playerTurn = false; }

    void ToDuel() {
        flow.Controller().SwitchScene("Fizzlepop", false);
        flow.Settle();
        ASSERT_EQ(flow.ActiveScene(), "Fizzlepop");
    }
    FizzlepopManager& Manager() { return *flow.Scenes().FindFirstActive<FizzlepopManager>(); }
    PlayerHand& Hand() { return *flow.Scenes().FindFirstActive<PlayerHand>(); }
    GameOverCanvas& End() { return *flow.Scenes().FindFirstActive<GameOverCanvas>(); }
    Fizzlepop& Duel() { return *Manager().Game(); }
    template <class T>
    T& At(const std::string& path) {
        auto* object = flow.Run().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<T>();
    }
    std::string Text(const std::string& path) { return At<engine::Text>(path).GetText(); }
    // What a table slot shows: "" when its picture is off.
    std::string Shows(const std::string& path) {
        auto& image = At<engine::Image>(path);
        return image.Enabled() ? image.PictureName() : "";
    }
    std::vector<std::string> HandShown() {
        std::vector<std::string> out;
        for (auto* slot : Hand().cards) out.push_back(slot->card ? slot->card->ToString() : "-");
        return out;
    }
    // Picks hand place i with its digit key, then plays it with Return, as at the keyboard.
    void PlayWithKeys(int i) {
        flow.Run().Input().Tap(engine::Key(int(engine::Key::Digit1) + i));
        flow.Frames(1);
        flow.Run().Input().Tap(engine::Key::Return);
        flow.Frames(1);
    }

    Flow flow;
};

TEST_F(FizzlepopTable, ARoundTurnsTheCardsOverOneASecondAndTakesNoSecondCard) {
    ToDuel();
    // The table cleared the flags an earlier duel left set: round 1 was dealt.
    EXPECT_EQ(Duel().PlayerHand.size(), 5u);
    Manager().StartDuel(Stacked({"2", "5", "1", "3", "4"}, {"1", "1", "1", "1", "1"}));
    flow.Frames(1);
    EXPECT_THAT(HandShown(), ElementsAre("2", "5", "1", "3", "4"));

    // The arrows move the pick along the hand; the picked card is lit.
    EXPECT_EQ(Hand().Picked(), 0);
    for (engine::Key key : {engine::Key::Right, engine::Key::Right, engine::Key::Left}) {
        flow.Run().Input().Tap(key);
        flow.Frames(1);
    }
    EXPECT_EQ(Hand().Picked(), 1);
    EXPECT_TRUE(flow.Run().Find("Table/Hand/Card2/Glow")->ActiveSelf());
    EXPECT_FALSE(flow.Run().Find("Table/Hand/Card1/Glow")->ActiveSelf());

    PlayWithKeys(1);  // Pizza against the villain's Water
    EXPECT_FALSE(FizzlepopFlags::playerTurn);
    EXPECT_THAT(HandShown(), ElementsAre("2", "-", "1", "3", "4"));
    PlayWithKeys(0);  // ignored while the reveal runs
    flow.Run().Input().Tap(engine::Key::Space);
    flow.Frames(1);
    EXPECT_THAT(Names(Duel().PlayerHand), ElementsAre("2", "1", "3", "4"));

    const std::string played = "Table/PlayedCards/PlayerCard", theirs = "Table/PlayedCards/VillainCard";
    struct Step {
        const char* player;
        const char* villain;
        const char* message;
        const char* score;
    };
    const Step steps[] = {
        {"Cards/Back", "", "", "0"},                // 0.5 s after the click
        {"Cards/Back", "Cards/Back", "", "0"},      // 1.5 s
        {"Cards/5", "Cards/Back", "", "0"},         // 2.5 s
        {"Cards/5", "Cards/1", "", "0"},            // 3.5 s
        {"Cards/5", "Cards/1", "PIMSY WINS", "0"},  // 4.5 s: decided; the label waits for the next round
        {"", "", "", "1"},                          // 5.5 s: the next round
    };
    flow.Seconds(0.5 - 2.0 / 60);
    for (const auto& s : steps) {
        EXPECT_EQ(Shows(played), s.player) << s.message << s.score;
        EXPECT_EQ(Shows(theirs), s.villain) << s.message << s.score;
        EXPECT_EQ(Text("Table/Message/Text"), s.message);
        EXPECT_EQ(Text("Table/PlayerPanel/Points"), s.score);
        flow.Seconds(1.0);
    }
    EXPECT_TRUE(FizzlepopFlags::playerTurn);
    EXPECT_EQ(Duel().currentRound, 2);
    // Refilled at the end and shown again from the first place.
    EXPECT_THAT(HandShown(), ElementsAre("2", "1", "3", "4", "4"));
    EXPECT_EQ(Text("Table/Round/Text"), "Round 2 of 8");
}

TEST_F(FizzlepopTable, AShowdownLeavesGapsInTheHandAndShowsThePileUntilItIsDecided) {
    ToDuel();
    Manager().StartDuel(Stacked({"3", "4", "5", "2", "1"}, {"3", "3", "3", "3", "5"}));
    flow.Frames(1);
    At<engine::Button>("Table/Hand/Card1").Press();  // Air against Air
    flow.Seconds(5.5);
    EXPECT_TRUE(FizzlepopFlags::isShowdown);
    EXPECT_TRUE(At<DiscardPile>("Table/Discard").IsShown());
    EXPECT_EQ(Text("Table/Discard/Pot/Value"), "+3");
    EXPECT_EQ(Text("Table/PlayerPanel/Points"), "0");
    EXPECT_THAT(HandShown(), ElementsAre("-", "4", "5", "2", "1"));       // nothing dealt
    EXPECT_FALSE(flow.Run().Find("Table/Hand/Card1/Key")->ActiveSelf());  // no key hint under the gap
    // A click on the gap plays nothing.
    At<engine::Button>("Table/Hand/Card1").Press();
    EXPECT_TRUE(FizzlepopFlags::playerTurn);

    At<engine::Button>("Table/Hand/Card4").Press();  // exactly the Fire leaves the hand
    EXPECT_THAT(Names(Duel().PlayerHand), ElementsAre("4", "5", "1"));
    flow.Seconds(4.5);
    EXPECT_EQ(Text("Table/Message/Text"), "TAVISH WINS");  // the villain's highest, Pizza
    EXPECT_TRUE(At<DiscardPile>("Table/Discard").IsShown());
    flow.Seconds(1.0);
    EXPECT_EQ(Text("Table/VillainPanel/Points"), std::to_string(2 + 3));
    EXPECT_FALSE(At<DiscardPile>("Table/Discard").IsShown());
    EXPECT_THAT(HandShown(), ElementsAre("4", "5", "1", "4", "4"));
}

TEST_F(FizzlepopTable, WaterAndBombRoundsShowAndSoundTheirEffect) {
    struct Row {
        const char* player;
        const char* villain;
        const char* shown;
        const char* hidden;
        const char* sound;
    };
    ToDuel();
    for (const Row& r : {Row{"B", "5", "Table/Effects/Bomb", "Table/Effects/Water", "Sound|bomb"},
                         Row{"1", "B", "Table/Effects/Water", "Table/Effects/Bomb", "Sound|splash"}}) {
        SCOPED_TRACE(r.sound);
        Manager().StartDuel(Stacked(std::vector<std::string>(5, r.player), std::vector<std::string>(5, r.villain)));
        flow.Frames(1);
        flow.ClearRecords();
        At<engine::Button>("Table/Hand/Card1").Press();
        flow.Seconds(4.5);
        EXPECT_TRUE(At<engine::Image>(r.shown).Enabled());
        EXPECT_FALSE(At<engine::Image>(r.hidden).Enabled());
        EXPECT_EQ(flow.Count(r.sound), 1);
        flow.Seconds(1.0);  // the next round clears the effect
        EXPECT_FALSE(At<engine::Image>(r.shown).Enabled());
    }
}

TEST_F(FizzlepopTable, TheEndScreenNamesTheWinner) {
    struct Row {
        int player, villain;
        const char* message;
    };
    for (const Row& r : {Row{0, 0, "IT'S A TIE"}, Row{9, 4, "PIMSY WINS!"}, Row{3, 12, "TAVISH WINS!"}})
        EXPECT_EQ(GameOverCanvas::MessageFor(Score{r.player, r.villain}), r.message);
    ToDuel();
    EXPECT_FALSE(End().IsShown());
    // A hidden end screen takes no keys: Return belongs to the hand.
    flow.Run().Input().Tap(engine::Key::Escape);
    flow.Frames(2);
    EXPECT_FALSE(End().HasQuit());
    FizzlepopEvents::GameOver(Score{5, 5});
    EXPECT_TRUE(End().IsShown());
    EXPECT_EQ(Text("GameOver/Panel/Message/Text"), "IT'S A TIE");
    EXPECT_EQ(Text("GameOver/Panel/Score"), "5 : 5");
}

// The end screen's Quit with no scene controller left goes to the title, and
// the game keeps running.
TEST_F(FizzlepopTable, QuitWithoutASceneControllerGoesToTheTitle) {
    ToDuel();
    flow.Controller().Destroy();
    flow.Frames(1);
    ASSERT_EQ(Larkspur::SceneControl::SceneController::Instance(), nullptr);
    FizzlepopEvents::GameOver(Score{1, 2});
    At<engine::Button>("GameOver/Panel/Continue").Press();
    flow.Frames(30);
    EXPECT_FALSE(flow.Run().GetRuntime().QuitRequested());
    EXPECT_EQ(flow.ActiveScene(), "Title");
    EXPECT_FALSE(flow.IsLoaded("Fizzlepop"));
    EXPECT_TRUE(flow.Log().Contains(engine::LogLevel::Warning,
                                    "No scene controller to return to the story with; going to the title."));
}

class FizzlepopStory : public FizzlepopTable {
protected:
    // Begins the fixture story and presses on to its minigame directive.
    void StartStory(const std::string& fixture) {
        flow.LoadStory(fixture);
        flow.Driver().BeginOrRestart();
        flow.Settle();
        flow.Seconds(Game::FIRST_LINE_DELAY + 0.1);
        flow.Press();
        flow.Settle();
        ASSERT_EQ(flow.ActiveScene(), "Fizzlepop");
    }
    // Plays the first card held whenever the table takes one, until the end screen.
    void PlayToTheEnd() {
        for (int i = 0; i < 60 * 80 && !End().IsShown(); ++i) {
            if (FizzlepopFlags::playerTurn)
                for (auto* slot : Hand().cards)
                    if (slot->card) {
                        slot->GetButton()->Press();
                        break;
                    }
            flow.Frames(1);
        }
        ASSERT_TRUE(End().IsShown());
    }
};

TEST_F(FizzlepopStory, TheDuelHoldsTheStoryAndHandsItsResultBack) {
    StartStory("duel");
    flow.ClearRecords();
    const int continues = flow.StoryContinues();
    // Keys that step the story elsewhere play cards here and nothing else.
    flow.Run().Input().Tap(engine::Key::Space);
    flow.Frames(1);
    flow.Run().Input().Tap(engine::Key::Return);
    flow.Frames(1);
    PlayToTheEnd();
    EXPECT_EQ(flow.Only({"Narrator|", "NPC|"}).size(), 0u);
    const std::string result = Duel().Result();
    EXPECT_EQ(flow.StoryContinues(), continues);

    // Back to the room after 3 s, the story one step on: the line after the directive.
    flow.Seconds(GameOverView::QUIT_DELAY + 0.1);
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Bedroom");
    EXPECT_EQ(flow.Script().GetVar("FizzlepopResult"), result);
    EXPECT_THAT(flow.Only({"Narrator|"}), ElementsAre("Narrator|The last card lands.|"));
    flow.Press();
    flow.Settle();
    EXPECT_EQ(flow.Only({"Narrator|"}).back(), "Narrator|The duel was " + result + ".|");
}

// A story without the variable, or with one of another kind, goes on as it was.
struct OtherStory {
    const char* fixture;
    const char* after;
    bool warned;
};

class FizzlepopOtherStories : public FizzlepopStory, public ::testing::WithParamInterface<OtherStory> {};

TEST_P(FizzlepopOtherStories, GoOnAsTheyWere) {
    StartStory(GetParam().fixture);
    FizzlepopEvents::GameOver(Score{4, 1});  // ended early: only the way back matters here
    flow.ClearRecords();
    // Continue just before the screen's own timer runs out: the timer fires during the fade-out.
    flow.Seconds(GameOverView::QUIT_DELAY - 0.1);
    At<engine::Button>("GameOver/Panel/Continue").Press();
    flow.Settle();
    flow.Seconds(GameOverView::QUIT_DELAY + 0.5);
    EXPECT_EQ(flow.ActiveScene(), "Bedroom");
    // One step, though the button and the timer both asked; the room shows its line once.
    EXPECT_THAT(flow.Only({"Narrator|"}), ElementsAre("Narrator|The last card lands.|"));
    EXPECT_EQ(flow.Log().ContainsSubstring(engine::LogLevel::Warning, "FizzlepopResult"), GetParam().warned);
    EXPECT_EQ(flow.Log().Count(engine::LogLevel::Error), 0);
    flow.Press();
    flow.Settle();
    EXPECT_EQ(flow.Only({"Narrator|"}).back(), std::string("Narrator|") + GetParam().after + "|");
}

INSTANTIATE_TEST_SUITE_P(Stories, FizzlepopOtherStories,
                         ::testing::Values(OtherStory{"duel_plain", "The duel is over.", false},
                                           OtherStory{"duel_number", "The duel gave 7.", true}));

}  // namespace
}  // namespace moonhollow_test
