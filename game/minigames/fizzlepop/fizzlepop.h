#pragma once
// The rules of the card duel between the player (Pimsy) and the villain
// (Tavish): the deck, both hands, the villain's choice, rounds, showdowns after
// ties and their pots, the scores and the end after eight rounds. No screen of
// its own: it tells the table what happened through FizzlepopEvents.
//
// A round, as the table drives it: RemovePlayerCard(position of the chosen
// card), PlayVillainCard(), then after the reveal ResolveRound(both cards), then
// NextRound().
#include "minigames/fizzlepop/card.h"
#include "minigames/fizzlepop/fizzlepop_events.h"

#include <optional>
#include <string>
#include <vector>

namespace Larkspur::Moonhollow::Minigames {

class Fizzlepop {
public:
    static constexpr int maxRound = 9;  // the counter value that ends the duel: eight rounds
    static constexpr int handLimit = 5;
    static constexpr const char* VILLAIN_WINS = "TAVISH WINS";
    static constexpr const char* PLAYER_WINS = "PIMSY WINS";
    static constexpr const char* DEAL_SOUND = "CardDeal";

    // A shuffled deck; round 1 opens at once.
    Fizzlepop();
    // This deck, top card first (a stacked deck for a fixed game); round 1 opens at once.
    explicit Fizzlepop(std::vector<Card> deck);

    Score score;
    std::vector<Card> PlayerHand;   // in dealt order, never sorted
    std::vector<Card> VillainHand;  // by value ascending after every deal
    int currentRound = 0;
    std::vector<Card> deck;  // what is left to deal, top first
    int playerPot = 0;       // won on top of the card by the next decided round
    int villainPot = 0;

    void NextRound();
    void DealHands();
    std::optional<Card> DealCard();
    void RemovePlayerCard(int i);
    // The position of that very card in the player's hand, or -1.
    int PositionInHand(const Card& card) const;
    // The villain's card for this round: its lowest, its highest during a showdown.
    std::optional<Card> PlayVillainCard();
    void ResolveRound(const Card& playerCard, const Card& villainCard);
    static bool IsShowdown(const Card& playerCard, const Card& villainCard);
    void Showdown(const Card& playerCard, const Card& villainCard);
    void EndShowdown();
    // Only for cards of different values; raises the water or bomb effect.
    static bool IsVillainWin(const Card& playerCard, const Card& villainCard);
    // The same decision told quietly: true when the player's card takes the round.
    static bool PlayerWins(const Card& playerCard, const Card& villainCard);
    // The card PlayVillainCard would take now, without taking it.
    std::optional<Card> VillainsNextCard() const;
    std::string PrintVillainHand() const;

    bool IsOver() const { return currentRound >= maxRound; }
    // "won", "lost" or "drawn", from the player's side.
    std::string Result() const { return ResultOf(score); }
    static std::string ResultOf(const Score& s);

private:
    enum class Effect { None, Water, Bomb };
    // Who takes a round of two different values, and the effect it shows.
    static std::pair<bool, Effect> Decide(const Card& playerCard, const Card& villainCard);
    // The duel ends with a showdown still open: each side takes its pot.
    void SettleOpenShowdown();
};

}  // namespace Larkspur::Moonhollow::Minigames
