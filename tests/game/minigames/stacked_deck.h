#pragma once
// Stacked decks for the card duel's tests: cards by their picture names ("1"
// to "5", "B" for a bomb), and a deck that deals chosen hands.
#include "minigames/fizzlepop/card.h"

#include <string>
#include <utility>
#include <vector>

namespace duel_test {

using Larkspur::Moonhollow::Minigames::Card;
using Larkspur::Moonhollow::Minigames::Suit;

inline Card C(const std::string& name) { return name == "B" ? Card() : Card(Suit(std::stoi(name))); }

inline std::vector<std::string> Names(const std::vector<Card>& cards) {
    std::vector<std::string> out;
    for (const Card& c : cards) out.push_back(c.ToString());
    return out;
}

// A deck that deals these hands: the first deal alternates player, villain;
// every later deal takes `fill` (the player's card, then the villain's) over
// and over. Every card gets its own id.
inline std::vector<Card> Stacked(const std::vector<std::string>& player, const std::vector<std::string>& villain,
                                 std::pair<std::string, std::string> fill = {"4", "2"}) {
    std::vector<Card> deck;
    for (std::size_t i = 0; i < player.size(); ++i) {
        deck.push_back(C(player[i]));
        deck.push_back(C(villain[i]));
    }
    while (deck.size() < 40) {
        deck.push_back(C(fill.first));
        deck.push_back(C(fill.second));
    }
    for (std::size_t i = 0; i < deck.size(); ++i) deck[i].id = int(i);
    return deck;
}

}  // namespace duel_test
