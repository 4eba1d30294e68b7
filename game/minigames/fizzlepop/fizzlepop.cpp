/*
 * Applies the duel's rules and keeps its deck, hands, pots and score. Construction opens round 1;
 * after that the caller removes the player's card, takes the villain's, resolves the pair and
 * calls NextRound. A decided round pays out and empties the pots, while a tie fills them and
 * raises the shared showdown flag. That flag outlasts the round: it holds back dealing and
 * switches the villain from its lowest card to its highest. Results leave as FizzlepopEvents,
 * raised during these calls.
 */
#include "minigames/fizzlepop/fizzlepop.h"

#include "engine/log.h"
#include "events/audio_events.h"

#include <algorithm>

namespace Larkspur::Moonhollow::Minigames {

using Events::AudioEvents;

Fizzlepop::Fizzlepop() : Fizzlepop(Card::InitDeck()) {}

// NextRound raises its events from inside the constructor, so listeners hear of the first deal
// before the caller holds the new object.
Fizzlepop::Fizzlepop(std::vector<Card> cards) : deck(std::move(cards)) { NextRound(); }

void Fizzlepop::NextRound() {
    if (IsOver()) return;  // the end is told once
    // With maxRound 9 this is true when round 8 has been played. Open pots are settled before
    // UpdateScore and GameOver, so both report the final totals.
    if (currentRound + 1 == maxRound) SettleOpenShowdown();
    FizzlepopEvents::UpdateScore(score);
    FizzlepopEvents::ClearMessage();
    FizzlepopEvents::ClearStage();
    ++currentRound;
    if (currentRound == maxRound) {
        FizzlepopEvents::GameOver(score);
        return;
    }
    engine::log::Info("Round {}", currentRound);
    // During a showdown the hands are not topped up: after a tie in round 1 both sides play round
    // 2 from their remaining four cards.
    if (!FizzlepopFlags::isShowdown) {
        DealHands();
    } else if (PlayerHand.empty() || VillainHand.empty()) {
        // Ties have used up both hands: new hands, and the pots wait for the next decided round.
        engine::log::Info("The showdown has used up both hands; dealing new ones, the pots stay.");
        DealHands();
    }
    FizzlepopFlags::playerTurn = true;
}

void Fizzlepop::SettleOpenShowdown() {
    if (!FizzlepopFlags::isShowdown) return;
    engine::log::Info("The duel ends in a showdown; each side takes its pot ({} and {}).", playerPot, villainPot);
    // A tie adds the same value to both pots, so this raises both totals alike and cannot change
    // who leads.
    score.player += playerPot;
    score.villain += villainPot;
    EndShowdown();
}

void Fizzlepop::DealHands() {
    AudioEvents::PlaySound(DEAL_SOUND);
    FizzlepopEvents::ClearStage();
    // Tops both hands up in pairs, the player first. A deck of 28 is enough for a duel: before
    // round 8 at most 7 pairs have been played, and 5 more in the hands make 24 cards.
    while (PlayerHand.size() < std::size_t(handLimit)) {
        auto forPlayer = DealCard();
        auto forVillain = DealCard();
        if (!forPlayer || !forVillain) {
            // Both hands always hold as many cards; a card without its pair goes back.
            if (forPlayer) deck.insert(deck.begin(), *forPlayer);
            break;
        }
        PlayerHand.push_back(*forPlayer);
        VillainHand.push_back(*forVillain);
    }
    engine::log::Info("Villain dealt unsorted hand: {}", PrintVillainHand());
    // PlayVillainCard and VillainsNextCard rely on this order to find the lowest card in front and
    // the highest at the back.
    std::stable_sort(VillainHand.begin(), VillainHand.end(),
                     [](const Card& a, const Card& b) { return a.GetValue() < b.GetValue(); });
    engine::log::Info("Villain dealt sorted hand: {}", PrintVillainHand());
    FizzlepopEvents::Deal(PlayerHand);
}

std::optional<Card> Fizzlepop::DealCard() {
    if (deck.empty()) {
        engine::log::Warning("No more cards to deal!");
        return std::nullopt;
    }
    Card top = deck.front();
    deck.erase(deck.begin());
    return top;
}

void Fizzlepop::RemovePlayerCard(int i) {
    if (i < 0 || std::size_t(i) >= PlayerHand.size()) {
        engine::log::Error("Cannot remove card; out of range.");
        return;
    }
    // Later cards move down one place, so an earlier position may now mean another card; look it
    // up again with PositionInHand.
    PlayerHand.erase(PlayerHand.begin() + i);
}

int Fizzlepop::PositionInHand(const Card& card) const {
    for (std::size_t i = 0; i < PlayerHand.size(); ++i)
        if (PlayerHand[i].SameCard(card)) return int(i);
    return -1;
}

std::optional<Card> Fizzlepop::PlayVillainCard() {
    engine::log::Info("Villain Hand: {}", PrintVillainHand());
    if (VillainHand.empty()) {
        engine::log::Error("The villain has no card to play.");
        return std::nullopt;
    }
    // Taking from either end leaves the rest of the hand sorted. Both ends need a hand that is not
    // empty, as checked above.
    auto at = FizzlepopFlags::isShowdown ? VillainHand.end() - 1 : VillainHand.begin();
    Card card = *at;
    VillainHand.erase(at);
    return card;
}

void Fizzlepop::ResolveRound(const Card& playerCard, const Card& villainCard) {
    // Ties must be caught first, because Decide would give equal values to the player.
    if (IsShowdown(playerCard, villainCard)) {
        Showdown(playerCard, villainCard);
        return;
    }
    std::string message;
    if (IsVillainWin(playerCard, villainCard)) {
        // The winner earns the value of the loser's card plus its own pot; the other pot is lost.
        // After a Fire tie both pots hold 2, so a player's Pizza beating an Air scores 3 + 2 = 5.
        score.villain += playerCard.GetValue() + villainPot;
        message = VILLAIN_WINS;
    } else {
        score.player += villainCard.GetValue() + playerPot;
        message = PLAYER_WINS;
    }
    FizzlepopEvents::ShowMessage(message);
    // Empties both pots, so it has to follow the scoring above.
    EndShowdown();
}

bool Fizzlepop::IsShowdown(const Card& playerCard, const Card& villainCard) {
    return playerCard.GetValue() == villainCard.GetValue();
}

void Fizzlepop::Showdown(const Card& playerCard, const Card& villainCard) {
    engine::log::Info("SHOWDOWN STARTING!");
    // Set before ClearStage, whose handler in the table empties the discard pile unless a showdown
    // is on.
    FizzlepopFlags::isShowdown = true;
    FizzlepopEvents::ClearStage();
    // The pots are crossed: each side's pot collects the value of the other side's tied cards, as
    // a won round would have paid.
    villainPot += playerCard.GetValue();
    playerPot += villainCard.GetValue();
}

void Fizzlepop::EndShowdown() {
    FizzlepopFlags::isShowdown = false;
    playerPot = 0;
    villainPot = 0;
}

std::pair<bool, Fizzlepop::Effect> Fizzlepop::Decide(const Card& playerCard, const Card& villainCard) {
    // The first value tells whether the villain wins. Water against a bomb is settled before
    // values are compared, since 1 against 8 would otherwise go to the bomb.
    if (villainCard.IsWater() && playerCard.IsBomb()) return {true, Effect::Water};
    if (playerCard.IsWater() && villainCard.IsBomb()) return {false, Effect::Water};
    const bool villainHigher = villainCard.GetValue() > playerCard.GetValue();
    if (playerCard.IsBomb() || villainCard.IsBomb()) return {villainHigher, Effect::Bomb};
    return {villainHigher, Effect::None};
}

bool Fizzlepop::IsVillainWin(const Card& playerCard, const Card& villainCard) {
    auto [villainWins, effect] = Decide(playerCard, villainCard);
    if (effect == Effect::Water) FizzlepopEvents::WaterWin();
    if (effect == Effect::Bomb) FizzlepopEvents::BombWin();
    return villainWins;
}

bool Fizzlepop::PlayerWins(const Card& playerCard, const Card& villainCard) {
    return !IsShowdown(playerCard, villainCard) && !Decide(playerCard, villainCard).first;
}

std::optional<Card> Fizzlepop::VillainsNextCard() const {
    if (VillainHand.empty()) return std::nullopt;
    return FizzlepopFlags::isShowdown ? VillainHand.back() : VillainHand.front();
}

std::string Fizzlepop::PrintVillainHand() const {
    std::string text;
    for (const Card& c : VillainHand) text += c.ToString() + ", ";
    return text;
}

std::string Fizzlepop::ResultOf(const Score& s) {
    if (s.player > s.villain) return "won";
    if (s.player < s.villain) return "lost";
    return "drawn";
}

}  // namespace Larkspur::Moonhollow::Minigames
