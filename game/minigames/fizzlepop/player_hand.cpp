/*
 * Fills the hand's card slots on each deal and keeps the keyboard selection on a slot that still
 * holds a card. The hand stores no selection of its own: Picked asks the event system which object
 * is selected, and Pick moves that selection. OnUpdate uses both, first for the digit keys and
 * then to leave a slot that has been emptied.
 */
#include "minigames/fizzlepop/player_hand.h"

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "minigames/fizzlepop/card_slot.h"
#include "minigames/fizzlepop/fizzlepop_events.h"

namespace Larkspur::Moonhollow::Minigames {

namespace {
const auto REGISTERED = engine::RegisterComponent<PlayerHand>("PlayerHand");

constexpr engine::Key DIGITS[] = {engine::Key::Digit1, engine::Key::Digit2, engine::Key::Digit3, engine::Key::Digit4,
                                  engine::Key::Digit5};
}  // namespace

void PlayerHand::OnCreate() {
    // Child order becomes slot order, which also decides the digit key: the first slot found is
    // index 0, picked with 1. Children without a PlayableCardSlot are skipped and take no number.
    for (std::size_t i = 0; i < Object().ChildCount(); ++i)
        if (auto* slot = Object().Child(i).GetComponent<PlayableCardSlot>()) cards.push_back(slot);
    gathered_ = true;
}

PlayerHand::PlayerHand() { Subscribe(FizzlepopEvents::OnDeal, this, &PlayerHand::DisplayHand); }

void PlayerHand::DisplayHand(const std::vector<Card>& hand) {
    // The constructor already subscribes to deals, so one could arrive before OnCreate has
    // gathered the slots.
    if (!gathered_) {
        engine::log::Error("Cards must be initialized first.");
        return;
    }
    for (std::size_t i = 0; i < hand.size() && i < cards.size(); ++i) cards[i]->DisplayCard(hand[i]);
    // Keep a picked card picked; otherwise the first one.
    const int picked = Picked();
    if (picked < 0 || !cards[std::size_t(picked)]->HasCard()) Pick(0);
}

int PlayerHand::Picked() const {
    auto* events = engine::EventSystem::Current(GetRuntime());
    const engine::GameObject* selected = events ? events->Selected() : nullptr;
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (selected == &cards[i]->Object()) return int(i);
    return -1;
}

// An index out of range or an empty slot is refused with false and leaves the selection alone, so
// callers can try indexes without checking them first.
bool PlayerHand::Pick(int i) {
    if (i < 0 || std::size_t(i) >= cards.size() || !cards[std::size_t(i)]->HasCard()) return false;
    auto* events = engine::EventSystem::Current(GetRuntime());
    if (!events) return false;
    if (auto* button = cards[std::size_t(i)]->GetButton()) button->Interactable = true;
    events->SetSelected(&cards[std::size_t(i)]->Object());
    return true;
}

void PlayerHand::OnUpdate() {
    if (!FizzlepopFlags::playerTurn) return;
    const auto& input = GetInput();
    for (int k = 0; k < int(std::size(DIGITS)); ++k)
        if (input.GetKeyDown(DIGITS[k])) Pick(k);
    // A played card leaves a gap: move the selection to the nearest card still held.
    const int picked = Picked();
    if (picked >= 0 && cards[std::size_t(picked)]->HasCard()) return;
    // Searches outwards, right before left: from an emptied slot 2 of five it tries 3, 1, 4, then
    // 0. Indexes past either end are turned down by Pick.
    for (int d = 1; d < int(cards.size()); ++d)
        if (Pick(picked + d) || Pick(picked - d)) return;
    // With a single slot the loop above makes no pass, so this is what selects it.
    if (picked < 0) Pick(0);
}

}  // namespace Larkspur::Moonhollow::Minigames
