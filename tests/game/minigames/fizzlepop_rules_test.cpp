// The card duel's rules, played on stacked decks: the deck, the ranking with
// water and bombs, ties, showdowns and their pots, the villain's choices, the
// order of the hands, and the end after eight rounds.
#include "engine/log.h"
#include "events/audio_events.h"
#include "minigames/fizzlepop/fizzlepop.h"
#include "minigames/stacked_deck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace Larkspur::Moonhollow::Minigames;
using Larkspur::Events::AudioEvents;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using duel_test::C;
using duel_test::Names;
using duel_test::Stacked;

// Records every event of the hub as one line.
class Recorder {
public:
    Recorder() {
        FizzlepopEvents::OnWaterWin.Add(this, 1, [this] { lines.push_back("water"); });
        FizzlepopEvents::OnBombWin.Add(this, 2, [this] { lines.push_back("bomb"); });
        FizzlepopEvents::OnDeal.Add(
            this, 3, [this](const std::vector<Card>& h) { lines.push_back("deal " + std::to_string(h.size())); });
        FizzlepopEvents::OnShowMessage.Add(this, 4, [this](const std::string& m) { lines.push_back(m); });
        FizzlepopEvents::OnUpdateScore.Add(this, 5, [this](const Score& s) {
            lines.push_back("score " + std::to_string(s.player) + ":" + std::to_string(s.villain));
        });
        FizzlepopEvents::OnGameOver.Add(this, 6, [this](const Score&) { lines.push_back("gameover"); });
        FizzlepopEvents::OnClearMessage.Add(this, 7, [this] { lines.push_back("clearmessage"); });
        FizzlepopEvents::OnClearStage.Add(this, 8, [this] { lines.push_back("clearstage"); });
        AudioEvents::OnPlaySound.Add(this, 9, [this](const std::string& s) { lines.push_back("sound " + s); });
    }
    ~Recorder() {
        for (int k = 1; k <= 8; ++k) {
            FizzlepopEvents::OnWaterWin.Remove(this, k);
            FizzlepopEvents::OnBombWin.Remove(this, k);
            FizzlepopEvents::OnDeal.Remove(this, k);
            FizzlepopEvents::OnShowMessage.Remove(this, k);
            FizzlepopEvents::OnUpdateScore.Remove(this, k);
            FizzlepopEvents::OnGameOver.Remove(this, k);
            FizzlepopEvents::OnClearMessage.Remove(this, k);
            FizzlepopEvents::OnClearStage.Remove(this, k);
        }
        AudioEvents::OnPlaySound.Remove(this, 9);
    }
    bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    std::vector<std::string> lines;
};

class FizzlepopRules : public ::testing::Test {
protected:
    void SetUp() override {
        FizzlepopFlags::playerTurn = false;
        FizzlepopFlags::isShowdown = false;
    }
    void TearDown() override {
        FizzlepopFlags::playerTurn = false;
        FizzlepopFlags::isShowdown = false;
    }
    // One round as the table plays it: the card at hand position i against the villain's choice.
    static std::pair<Card, Card> PlayRound(Fizzlepop& duel, int i) {
        Card mine = duel.PlayerHand.at(std::size_t(i));
        duel.RemovePlayerCard(duel.PositionInHand(mine));
        Card theirs = *duel.PlayVillainCard();
        duel.ResolveRound(mine, theirs);
        duel.NextRound();
        return {mine, theirs};
    }
    engine::LogCapture log;
};

TEST_F(FizzlepopRules, ADeckHoldsThreeBombsAndFiveOfEachSuitShuffled) {
    auto deck = Card::InitDeck();
    std::map<std::string, int> counts;
    for (const Card& c : deck) ++counts[c.ToString()];
    EXPECT_EQ(deck.size(), 28u);
    EXPECT_EQ(counts, (std::map<std::string, int>{{"1", 5}, {"2", 5}, {"3", 5}, {"4", 5}, {"5", 5}, {"bomb", 3}}));
    // Two decks in the same order would mean no shuffle (the chance is about 1 in 10^17).
    EXPECT_NE(Names(deck), Names(Card::InitDeck()));
    EXPECT_THAT(Names(Card::OrderedDeck()), ::testing::Not(ElementsAreArray(Names(deck))));
}

TEST_F(FizzlepopRules, CardsAreWorthTheirSuitsNumberAndABombEight) {
    struct Row {
        Card card;
        int value;
        const char* name;
        bool water;
    };
    const Row rows[] = {{Card(Suit::Water), 1, "1", true},  {Card(Suit::Fire), 2, "2", false},
                        {Card(Suit::Air), 3, "3", false},   {Card(Suit::Earth), 4, "4", false},
                        {Card(Suit::Pizza), 5, "5", false}, {Card(), 8, "bomb", false}};
    for (const auto& r : rows) {
        EXPECT_EQ(r.card.GetValue(), r.value) << r.name;
        EXPECT_EQ(r.card.ToString(), r.name);
        EXPECT_EQ(r.card.IsWater(), r.water) << r.name;
        EXPECT_EQ(r.card.IsBomb(), r.value == 8) << r.name;
    }
}

// Each row: the player's card, the villain's, who takes the round and for how
// much, and the effect shown.
TEST_F(FizzlepopRules, RankingWithWaterAndBombs) {
    struct Row {
        const char* player;
        const char* villain;
        const char* message;
        int playerGain, villainGain;
        const char* effect;
    };
    const Row rows[] = {
        {"1", "B", "PIMSY WINS", 8, 0, "water"},   // water puts out a bomb
        {"B", "1", "TAVISH WINS", 0, 8, "water"},  // either way round
        {"B", "5", "PIMSY WINS", 5, 0, "bomb"},    // a bomb beats every other suit
        {"4", "B", "TAVISH WINS", 0, 4, "bomb"},
        {"2", "3", "TAVISH WINS", 0, 2, ""},  // the higher suit wins: the winner takes the loser's value
        {"5", "4", "PIMSY WINS", 4, 0, ""},
        {"1", "2", "TAVISH WINS", 0, 1, ""},  // water loses to every suit
    };
    for (const auto& r : rows) {
        SetUp();
        // The villain plays its lowest card: a hand of nothing but the row's card.
        Fizzlepop duel(Stacked({r.player, "3", "3", "3", "3"}, std::vector<std::string>(5, r.villain)));
        Recorder events;
        PlayRound(duel, 0);
        EXPECT_EQ(duel.score.player, r.playerGain) << r.player << " v " << r.villain;
        EXPECT_EQ(duel.score.villain, r.villainGain) << r.player << " v " << r.villain;
        EXPECT_TRUE(events.Has(r.message)) << r.player << " v " << r.villain;
        EXPECT_EQ(events.Has("water"), std::string(r.effect) == "water") << r.player << " v " << r.villain;
        EXPECT_EQ(events.Has("bomb"), std::string(r.effect) == "bomb") << r.player << " v " << r.villain;
    }
}

TEST_F(FizzlepopRules, ANewDuelOpensRoundOneWithTwoFullHandsAndTheVillainsSorted) {
    Fizzlepop duel(Stacked({"5", "B", "1", "3", "2"}, {"4", "B", "1", "2", "4"}));
    EXPECT_EQ(duel.currentRound, 1);
    EXPECT_THAT(Names(duel.PlayerHand), ElementsAre("5", "bomb", "1", "3", "2"));  // as dealt
    EXPECT_THAT(Names(duel.VillainHand), ElementsAre("1", "2", "4", "4", "bomb"));
    EXPECT_TRUE(FizzlepopFlags::playerTurn);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Round 1"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Villain dealt unsorted hand: 4, bomb, 1, 2, 4, "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Villain dealt sorted hand: 1, 2, 4, 4, bomb, "));
    // Equal values keep their dealt order: the first dealt 4 stays first.
    EXPECT_LT(duel.VillainHand[2].id, duel.VillainHand[3].id);
}

TEST_F(FizzlepopRules, TheVillainPlaysItsLowestCardAndTheHandsRefillAtTheirEnds) {
    Fizzlepop duel(Stacked({"5", "4", "4", "4", "4"}, {"2", "3", "3", "3", "3"}, {"1", "B"}));
    auto [mine, theirs] = PlayRound(duel, 0);
    EXPECT_EQ(theirs.ToString(), "2");
    EXPECT_EQ(duel.score.player, 2);
    EXPECT_THAT(Names(duel.PlayerHand), ElementsAre("4", "4", "4", "4", "1"));  // the new card at the end
    EXPECT_THAT(Names(duel.VillainHand), ElementsAre("3", "3", "3", "3", "bomb"));
    EXPECT_EQ(duel.currentRound, 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Villain Hand: 2, 3, 3, 3, 3, "));
}

TEST_F(FizzlepopRules, ATieOpensAShowdownAndTheNextDecidedRoundTakesThePot) {
    struct Row {
        const char* name;
        const char* secondCard;
        int player, villain;
    };
    // Both tie on Air; in the showdown the villain plays its highest, Air again or Pizza.
    const Row rows[] = {{"player takes it", "4", 3 + 3, 0}, {"villain takes it", "4", 0, 4 + 3}};
    for (const auto& r : rows) {
        SetUp();
        const bool villainWins = r.villain > 0;
        Fizzlepop duel(Stacked({"3", r.secondCard, "1", "1", "1"}, {"3", "3", "3", "3", villainWins ? "5" : "3"}));
        Recorder events;
        PlayRound(duel, 0);
        EXPECT_EQ(duel.score.player, 0) << r.name;
        EXPECT_EQ(duel.score.villain, 0) << r.name;
        EXPECT_FALSE(events.Has("PIMSY WINS") || events.Has("TAVISH WINS")) << r.name;
        EXPECT_EQ(duel.playerPot, 3) << r.name;
        EXPECT_EQ(duel.villainPot, 3) << r.name;
        EXPECT_TRUE(FizzlepopFlags::isShowdown) << r.name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "SHOWDOWN STARTING!"));
        // Nothing is dealt while the showdown is open.
        EXPECT_FALSE(events.Has("deal 5")) << r.name;
        EXPECT_EQ(duel.PlayerHand.size(), 4u) << r.name;

        auto [mine, theirs] = PlayRound(duel, 0);
        EXPECT_EQ(mine.ToString(), r.secondCard) << r.name;
        EXPECT_EQ(theirs.ToString(), villainWins ? "5" : "3") << r.name;
        EXPECT_EQ(duel.score.player, r.player) << r.name;
        EXPECT_EQ(duel.score.villain, r.villain) << r.name;
        EXPECT_EQ(duel.playerPot + duel.villainPot, 0) << r.name;
        EXPECT_FALSE(FizzlepopFlags::isShowdown) << r.name;
        EXPECT_EQ(duel.PlayerHand.size(), 5u) << r.name;  // dealt again
    }
}

TEST_F(FizzlepopRules, TwoTiesInARowThenTheVillainsPizzaAgainstWater) {
    // Villain sorted 2 4 4 5 5: a tie on Fire, a tie on Pizza, then its Pizza against Water.
    Fizzlepop duel(Stacked({"2", "5", "1", "3", "3"}, {"5", "4", "2", "5", "4"}));
    PlayRound(duel, 0);  // 2 v 2
    PlayRound(duel, 0);  // 5 v 5
    EXPECT_EQ(duel.villainPot, 2 + 5);
    auto [mine, theirs] = PlayRound(duel, 0);
    EXPECT_EQ(mine.ToString(), "1");
    EXPECT_EQ(theirs.ToString(), "5");
    EXPECT_EQ(duel.score.villain, 1 + 2 + 5);
    EXPECT_EQ(duel.score.player, 0);
}

TEST_F(FizzlepopRules, TheEighthRoundEndsTheDuelWithoutANinth) {
    Fizzlepop duel(Stacked({"4", "4", "4", "4", "4"}, {"2", "2", "2", "2", "2"}));
    for (int round = 1; round <= 7; ++round) PlayRound(duel, 0);
    EXPECT_EQ(duel.currentRound, 8);
    EXPECT_FALSE(duel.IsOver());
    Recorder events;
    FizzlepopFlags::playerTurn = false;  // the table's click clears it
    PlayRound(duel, 0);
    EXPECT_TRUE(duel.IsOver());
    EXPECT_THAT(events.lines, ElementsAre("PIMSY WINS", "score 16:0", "clearmessage", "clearstage", "gameover"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Round 9"));
    EXPECT_FALSE(FizzlepopFlags::playerTurn);
    EXPECT_EQ(duel.Result(), "won");
    // Asking again after the end changes nothing.
    events.lines.clear();
    duel.NextRound();
    EXPECT_TRUE(events.lines.empty());
}

// Five ties in a row from full hands use both hands up while the showdown is
// open: new hands are dealt and the pots wait for the next decided round.
TEST_F(FizzlepopRules, ShowdownThatEmptiesBothHandsDealsNewOnesAndKeepsThePots) {
    Fizzlepop duel(Stacked({"1", "2", "3", "4", "5"}, {"1", "5", "4", "3", "2"}));
    // The villain plays 1, then its highest each time: 5, 4, 3, 2.
    for (const char* card : {"1", "5", "4", "3", "2"}) {
        int at = -1;
        for (std::size_t i = 0; i < duel.PlayerHand.size(); ++i)
            if (duel.PlayerHand[i].ToString() == card) at = int(i);
        ASSERT_GE(at, 0) << card;
        auto [mine, theirs] = PlayRound(duel, at);
        ASSERT_EQ(theirs.ToString(), card);
    }
    EXPECT_EQ(duel.currentRound, 6);
    EXPECT_TRUE(FizzlepopFlags::isShowdown);
    EXPECT_EQ(duel.playerPot, 15);
    EXPECT_EQ(duel.PlayerHand.size(), 5u);
    EXPECT_EQ(duel.VillainHand.size(), 5u);
    EXPECT_TRUE(FizzlepopFlags::playerTurn);
    // Earth against the villain's highest new card, Fire: 2 and the pot of 15.
    PlayRound(duel, 0);
    EXPECT_EQ(duel.score.player, 2 + 15);
    EXPECT_FALSE(FizzlepopFlags::isShowdown);
}

// A showdown still open when the eighth round ends is settled: each side takes
// its pot rather than losing it.
TEST_F(FizzlepopRules, ShowdownOpenAtTheEndIsSettled) {
    Fizzlepop duel(Stacked({"3", "3", "3", "3", "3"}, {"3", "3", "3", "3", "3"}, {"3", "3"}));
    Recorder events;
    for (int round = 1; round <= 8; ++round) PlayRound(duel, 0);
    EXPECT_TRUE(duel.IsOver());
    EXPECT_EQ(duel.score.player, 8 * 3);
    EXPECT_EQ(duel.score.villain, 8 * 3);
    EXPECT_FALSE(FizzlepopFlags::isShowdown);
    EXPECT_EQ(duel.playerPot + duel.villainPot, 0);
    // The labels and the end screen get the settled totals.
    ASSERT_GE(events.lines.size(), 2u);
    EXPECT_EQ(events.lines.back(), "gameover");
    EXPECT_TRUE(events.Has("score 24:24"));
    EXPECT_EQ(duel.Result(), "drawn");
}

TEST_F(FizzlepopRules, BadRemovalsAndAnEmptyDeckAreReportedAndChangeNothing) {
    Fizzlepop duel(Stacked({"1", "2", "3", "4", "5"}, {"1", "2", "3", "4", "5"}));
    duel.RemovePlayerCard(5);
    duel.RemovePlayerCard(-1);
    EXPECT_EQ(duel.PlayerHand.size(), 5u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot remove card; out of range."));

    // A short deck deals what pairs it has and stops (both hands stay level).
    Fizzlepop shortDeck(std::vector<Card>{C("1"), C("2"), C("3")});
    EXPECT_EQ(shortDeck.PlayerHand.size(), 1u);
    EXPECT_EQ(shortDeck.VillainHand.size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No more cards to deal!"));
    shortDeck.deck.clear();
    EXPECT_FALSE(shortDeck.DealCard().has_value());
    shortDeck.VillainHand.clear();
    EXPECT_EQ(shortDeck.PrintVillainHand(), "");
}

TEST_F(FizzlepopRules, EveryDealAsksForTheDealSound) {
    Recorder events;
    Fizzlepop duel(Stacked({"4", "4", "4", "4", "4"}, {"2", "2", "2", "2", "2"}));
    PlayRound(duel, 0);
    EXPECT_EQ(std::count(events.lines.begin(), events.lines.end(), "sound CardDeal"), 2);
}

}  // namespace
