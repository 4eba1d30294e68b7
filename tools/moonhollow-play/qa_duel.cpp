/*
 * Plays the card duel one step per Act call, while two event handlers count the decided rounds and
 * record the result. Both sides share the end-screen fields: the game-over handler clears them,
 * and the next Act starts the clock that times the picture and the Continue click.
 */
#include "qa_duel.h"
#include "record.h"

#include "engine/runtime.h"
#include "engine/scene.h"
#include "minigames/fizzlepop/card_slot.h"
#include "minigames/fizzlepop/fizzlepop_manager.h"
#include "minigames/fizzlepop/game_over_canvas.h"
#include "minigames/fizzlepop/player_hand.h"

#include <nlohmann/json.hpp>

namespace Larkspur::Moonhollow::Play {

using Minigames::Fizzlepop;
using Minigames::FizzlepopEvents;
using Minigames::FizzlepopManager;
using Minigames::Score;

namespace {
// A person takes a moment before playing a card, and before pressing Continue.
constexpr double THINK_SECONDS = 0.6;
constexpr double READ_SECONDS = 1.0;
constexpr const char* HAND = "Table/Hand/";
constexpr const char* CONTINUE = "GameOver/Panel/Continue";
}  // namespace

bool ParseDuelPolicy(const std::string& text, DuelPolicy& out) {
    if (text == "first")
        out = DuelPolicy::First;
    else if (text == "best")
        out = DuelPolicy::Best;
    else
        return false;
    return true;
}

DuelPlayer::DuelPlayer(DuelPolicy policy, std::function<bool(const std::string&)> click,
                       std::function<void(const std::string&)> emit, std::function<void(const std::string&)> shoot)
    : policy_(policy), click_(std::move(click)), emit_(std::move(emit)), shoot_(std::move(shoot)) {
    // The third decided round, message and both faces up: the duel mid-game.
    FizzlepopEvents::OnShowMessage.Add(this, 2, [this](const std::string&) {
        // The count runs on past 3, so the equality gives one picture per duel until game over
        // resets it.
        if (++roundsDecided_ == 3) shoot_("duel");
    });
    FizzlepopEvents::OnGameOver.Add(this, 1, [this](const Score& score) {
        emit_(Record(nlohmann::ordered_json{{"minigame", "Fizzlepop"},
                                            {"result", Fizzlepop::ResultOf(score)},
                                            {"score", {{"player", score.player}, {"villain", score.villain}}}}));
        overAt_ = 0;  // stamped on the next Act
        continued_ = false;
        endShot_ = false;
        roundsDecided_ = 0;
    });
}

DuelPlayer::~DuelPlayer() {
    // The handlers hold this object, so they must go with it, under the same numbers they were
    // added with.
    FizzlepopEvents::OnGameOver.Remove(this, 1);
    FizzlepopEvents::OnShowMessage.Remove(this, 2);
}

bool DuelPlayer::Act(engine::Runtime& runtime, double now) {
    auto* manager = runtime.Scenes().FindFirstActive<FizzlepopManager>();
    if (!manager || !manager->Game()) {
        overAt_ = -1;
        return false;
    }
    if (manager->Game()->IsOver()) {
        // Both 0 and -1 mean not stamped. Stamped at 20.0, the picture is due from 20.5 and
        // Continue from 21.0.
        if (overAt_ <= 0) overAt_ = now;
        auto* end = runtime.Scenes().FindFirstActive<Minigames::GameOverCanvas>();
        if (end && end->IsShown() && !endShot_ && now - overAt_ >= READ_SECONDS / 2) {
            endShot_ = true;
            shoot_("duel-end");
        }
        // Keeps the click's own result, so a failed press is tried again next frame.
        if (!continued_ && end && end->IsShown() && now - overAt_ >= READ_SECONDS) continued_ = click_(CONTINUE);
        return true;
    }
    if (!FizzlepopManager::playerTurn || now - pressedAt_ < THINK_SECONDS) return true;
    auto* hand = runtime.Scenes().FindFirstActive<Minigames::PlayerHand>();
    if (!hand) return true;
    const Fizzlepop& duel = *manager->Game();
    const auto villains = duel.VillainsNextCard();
    int chosen = -1;
    for (std::size_t i = 0; i < hand->cards.size(); ++i) {
        const auto& card = hand->cards[i]->card;
        if (!card) continue;
        if (chosen < 0) chosen = int(i);  // the first playable card
        // With slot 0 empty, slot 1 losing and slot 2 winning, Best moves from 1 to 2; First stays
        // at 1.
        if (policy_ == DuelPolicy::Best && villains && Fizzlepop::PlayerWins(*card, *villains)) {
            chosen = int(i);
            break;
        }
    }
    if (chosen < 0) return true;
    // Stamped whether or not the click lands, so a retry also waits THINK_SECONDS.
    pressedAt_ = now;
    // Slots count from 0 but the objects from 1: slot 2 is "Table/Hand/Card3".
    click_(HAND + std::string("Card") + std::to_string(chosen + 1));
    return true;
}

}  // namespace Larkspur::Moonhollow::Play
