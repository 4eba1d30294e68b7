#pragma once
// The duel's cards: five suits worth their number (Water 1 ... Pizza 5) and the
// bomb worth 8. A deck is 3 bombs and 5 of each suit, shuffled.
#include <cstdint>
#include <string>
#include <vector>

namespace Larkspur::Moonhollow::Minigames {

enum class Suit : std::int32_t { Water = 1, Fire = 2, Air = 3, Earth = 4, Pizza = 5 };

struct Card {
    static constexpr int BOMB_VALUE = 8;

    Card() = default;  // a bomb
    explicit Card(Suit s) : suit(s), isBomb(false) {}

    Suit suit{};  // 0 for a bomb
    bool isBomb = true;
    // Which card of its deck this is (its place when the deck was built), so two
    // equal cards in a hand are still told apart; -1 for a card made on its own.
    int id = -1;

    int GetValue() const { return isBomb ? BOMB_VALUE : int(suit); }
    bool IsWater() const { return !isBomb && suit == Suit::Water; }
    bool IsBomb() const { return isBomb; }
    // "bomb", or the suit's number: the name of the card's picture.
    std::string ToString() const { return isBomb ? "bomb" : std::to_string(int(suit)); }

    // The same physical card.
    bool SameCard(const Card& other) const { return id == other.id && isBomb == other.isBomb && suit == other.suit; }

    // A new deck of 28, shuffled by a random key per card (stable for equal keys).
    static std::vector<Card> InitDeck();
    // The same 28 cards unshuffled: 3 bombs, then Water to Pizza five times over.
    static std::vector<Card> OrderedDeck();
};

}  // namespace Larkspur::Moonhollow::Minigames
