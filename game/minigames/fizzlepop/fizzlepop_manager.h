#pragma once
// The duel table's controller: starts a duel when the scene starts, and paces
// each round: the played card and the villain's go face down, turn over one by
// one a second apart, the round is decided, and the next one is dealt.
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/task.h"
#include "minigames/fizzlepop/fizzlepop.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Text;
}

namespace Larkspur::Moonhollow::Minigames {

class CardSlot;
class DiscardPile;
class VillainHandView;

class FizzlepopManager : public engine::Component, public FizzlepopFlags {
public:
    FizzlepopManager();
    static constexpr float REVEAL_STEP = 1.0f;  // seconds between the steps of a reveal
    static constexpr const char* FLIP_SOUND = "cardflip";
    static constexpr const char* ROUND_WON_SOUND = "CardWin";
    static constexpr const char* ROUND_LOST_SOUND = "CardLose";
    static constexpr const char* SHOWDOWN_SOUND = "gong";

    engine::Handle<CardSlot> playerCard;
    engine::Handle<CardSlot> villainCard;
    engine::Handle<DiscardPile> discard;
    engine::Handle<VillainHandView> villainHand;  // optional
    engine::Handle<engine::Text> roundLabel;      // optional: "Round 3 of 8"
    std::string music;                            // optional track while the duel is on

    // The duel in progress; none before the first frame.
    Fizzlepop* Game() const { return game_.get(); }
    // A new duel from this deck (top first), in place of the shuffled one.
    void StartDuel(std::optional<std::vector<Card>> deck = std::nullopt);

    void Reveal(const Card& card, int index);
    void ClearStage();

protected:
    void OnStart() override;

private:
    engine::Task RevealCards(Card played, Card villains);
    void ShowProgress();

    std::unique_ptr<Fizzlepop> game_;
};

}  // namespace Larkspur::Moonhollow::Minigames
