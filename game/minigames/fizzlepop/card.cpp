/*
 * Builds the duel's deck in a fixed order, numbers the cards, and shuffles copies of them by
 * sorting on random keys.
 */
#include "minigames/fizzlepop/card.h"

#include "engine/random.h"

#include <algorithm>
#include <utility>

namespace Larkspur::Moonhollow::Minigames {

std::vector<Card> Card::OrderedDeck() {
    std::vector<Card> deck;
    for (int i = 0; i < 3; ++i) deck.emplace_back();
    for (int round = 0; round < 5; ++round)
        for (Suit s : {Suit::Water, Suit::Fire, Suit::Air, Suit::Earth, Suit::Pizza}) deck.emplace_back(s);
    // Numbered before shuffling, so ids run from 0 to 27: the bombs are 0 to 2, the first Water 3,
    // the last Pizza 27.
    for (std::size_t i = 0; i < deck.size(); ++i) deck[i].id = int(i);
    return deck;
}

std::vector<Card> Card::InitDeck() {
    std::vector<std::pair<float, Card>> keyed;
    for (const Card& c : OrderedDeck()) keyed.emplace_back(engine::random::Range(0.0f, 1.0f), c);
    // Compares the keys alone, since Card has no ordering of its own.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Card> deck;
    deck.reserve(keyed.size());
    for (auto& [key, card] : keyed) deck.push_back(card);
    return deck;
}

}  // namespace Larkspur::Moonhollow::Minigames
