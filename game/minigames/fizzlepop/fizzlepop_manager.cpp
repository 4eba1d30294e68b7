/*
 * Drives a duel on the table: it owns the rules object, answers the hand's Play event and stages
 * the reveal in timed steps. Reveal takes both cards out of the hands at once, then a task shows
 * them, resolves the round and opens the next. Scoring thus waits until both cards are face up.
 * The rules call back through ClearStage, and the shared showdown flag decides whether the discard
 * pile survives it.
 */
#include "minigames/fizzlepop/fizzlepop_manager.h"

#include "engine/fields.h"
#include "engine/log.h"
#include "engine/ui/graphic.h"
#include "events/audio_events.h"
#include "minigames/fizzlepop/card_slot.h"
#include "minigames/fizzlepop/table_decorations.h"

#include <fmt/format.h>

namespace Larkspur::Moonhollow::Minigames {

using Events::AudioEvents;

namespace {
const auto REGISTERED = engine::RegisterComponent<FizzlepopManager>("FizzlepopManager")
                            .Field("playerCard", &FizzlepopManager::playerCard)
                            .Field("villainCard", &FizzlepopManager::villainCard)
                            .Field("discard", &FizzlepopManager::discard)
                            .Field("villainHand", &FizzlepopManager::villainHand)
                            .Field("roundLabel", &FizzlepopManager::roundLabel)
                            .Field("music", &FizzlepopManager::music);
}  // namespace

FizzlepopManager::FizzlepopManager() {
    Subscribe(FizzlepopEvents::OnPlay, this, &FizzlepopManager::Reveal);
    Subscribe(FizzlepopEvents::OnClearStage, this, &FizzlepopManager::ClearStage);
}

void FizzlepopManager::OnStart() {
    if (!music.empty()) AudioEvents::PlayMusic(music);
    // A duel already begun through StartDuel is kept, along with its deck.
    if (!game_) StartDuel();
}

void FizzlepopManager::StartDuel(std::optional<std::vector<Card>> deck) {
    // A reveal still waiting would otherwise wake up and resolve its old cards in the new duel.
    StopAllTasks();
    // The flags outlive a duel: one that ended in a showdown must not shape the next.
    playerTurn = false;
    isShowdown = false;
    if (discard) discard->Clear();
    FizzlepopEvents::ClearStage();
    // The flags must be cleared before this: the constructor opens round 1 and sets playerTurn,
    // and clearing it afterwards would lock the hand. Events raised meanwhile arrive while game_
    // still holds the previous duel, or none.
    game_ = deck ? std::make_unique<Fizzlepop>(std::move(*deck)) : std::make_unique<Fizzlepop>();
    ShowProgress();
}

void FizzlepopManager::ShowProgress() {
    if (!game_) return;
    if (villainHand) villainHand->ShowCount(int(game_->VillainHand.size()));
    // The counter stands at 9 once the duel is over, so the label stays at "Round 8 of 8".
    if (roundLabel && !game_->IsOver())
        roundLabel->SetText(fmt::format("Round {} of {}", game_->currentRound, Fizzlepop::maxRound - 1));
}

void FizzlepopManager::Reveal(const Card& card, int index) {
    if (!game_) return;
    (void)index;  // the slot's place; the card itself says which one leaves the hand
    game_->RemovePlayerCard(game_->PositionInHand(card));
    auto villains = game_->PlayVillainCard();
    if (!villains) {
        engine::log::Info("No card to reveal.");
        return;
    }
    ShowProgress();
    StartTask(RevealCards(card, *villains));
}

// Both cards are taken by value because the task outlives the call: the slot that sent the played
// card clears its own right after the event.
engine::Task FizzlepopManager::RevealCards(Card played, Card villains) {
    // The slots hold their cards from the start, face down, so the round is decided on what they hold.
    if (playerCard) {
        playerCard->card = played;
        playerCard->DisplayFaceDown();
    }
    co_await engine::WaitSeconds(REVEAL_STEP);
    if (villainCard) {
        villainCard->card = villains;
        villainCard->DisplayFaceDown();
    }
    co_await engine::WaitSeconds(REVEAL_STEP);
    if (playerCard) playerCard->DisplayCard(played);
    AudioEvents::PlaySound(FLIP_SOUND);
    co_await engine::WaitSeconds(REVEAL_STEP);
    if (villainCard) villainCard->DisplayCard(villains);
    AudioEvents::PlaySound(FLIP_SOUND);
    co_await engine::WaitSeconds(REVEAL_STEP);

    // Falls back on the task's own copies when a slot is absent or empty, so the round can be
    // resolved without them.
    const Card mine = playerCard && playerCard->card ? *playerCard->card : played;
    const Card theirs = villainCard && villainCard->card ? *villainCard->card : villains;
    // A copy, not a reference, so that the total before the round can be compared with the one
    // after it.
    const Score before = game_->score;
    game_->ResolveRound(mine, theirs);
    // After ResolveRound the flag is set just when this round was a tie, since a decided round
    // ends the showdown.
    if (isShowdown) {
        engine::log::Info("This is a SHOWDOWN; showing discard pile");
        if (discard) discard->ShowPot(game_->playerPot);
        AudioEvents::PlaySound(SHOWDOWN_SOUND);
    } else {
        // A won round adds at least 1, the lowest card value, so a higher player total means the
        // player took it.
        AudioEvents::PlaySound(game_->score.player > before.player ? ROUND_WON_SOUND : ROUND_LOST_SOUND);
    }
    co_await engine::WaitSeconds(REVEAL_STEP);

    FizzlepopEvents::ClearStage();
    game_->NextRound();
    // Comes after NextRound, to show the new round number and the villain's hand after any deal.
    ShowProgress();
}

void FizzlepopManager::ClearStage() {
    if (villainCard) villainCard->Hide();
    if (playerCard) playerCard->Hide();
    // The pile stays on the table while a tie is undecided. After a tie in round 8 the rules lower
    // the flag before clearing the stage, so the pile goes then.
    if (!isShowdown && discard) discard->Clear();
}

}  // namespace Larkspur::Moonhollow::Minigames
