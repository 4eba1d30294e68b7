/*
 * Shows a card on the table and lets the player play one from the hand. A slot keeps its card
 * apart from its picture, so it can hold a card while face down or hidden. A playable slot
 * refreshes its button, key hint and highlight every late update from that card and the shared
 * turn flag. A click sends the card out through FizzlepopEvents and closes the turn.
 */
#include "minigames/fizzlepop/card_slot.h"

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "minigames/fizzlepop/fizzlepop_events.h"

namespace Larkspur::Moonhollow::Minigames {

namespace {
const auto REGISTERED_SLOT = engine::RegisterComponent<CardSlot>("CardSlot").Field("subtitle", &CardSlot::subtitle);
const auto REGISTERED_PLAYABLE =
    engine::RegisterComponent<PlayableCardSlot>("PlayableCardSlot")
        .Field("subtitle", static_cast<engine::Handle<engine::Text> PlayableCardSlot::*>(&PlayableCardSlot::subtitle))
        .Field("highlight", &PlayableCardSlot::highlight)
        .Field("keyHint", &PlayableCardSlot::keyHint);
}  // namespace

void CardSlot::OnCreate() { image_ = GetComponent<engine::Image>(); }

void CardSlot::ShowImage(bool shown) {
    if (image_) image_->SetEnabled(shown);
    if (subtitle) subtitle->Object().SetActive(shown);
}

// Compares addresses among the parent's children. Children that are not slots count too, so
// placing one before the slots shifts their indices. Without a parent the result is 0.
int CardSlot::SiblingIndex() const {
    const engine::GameObject* parent = Object().Parent();
    if (!parent) return 0;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i)
        if (&parent->Child(i) == &Object()) return int(i);
    return 0;
}

void CardSlot::DisplayFaceDown() {
    ShowImage(true);
    if (image_) image_->SetSprite(BACK_PICTURE);
}

void CardSlot::DisplayCard(const std::optional<Card>& shown) {
    card = shown;
    if (!card) {
        engine::log::Info("No card passed in.");
        return;
    }
    ShowImage(true);
    engine::log::Info("Initializing card {} as {}", index, card->ToString());
    if (image_) image_->SetSprite(PictureOf(*card));
    index = SiblingIndex();
}

// Keeps the card, unlike Clear: HasCard and GetValue still answer for a hidden slot.
void CardSlot::Hide() { ShowImage(false); }

void CardSlot::Clear() {
    card.reset();
    if (image_) image_->SetSprite("");
    ShowImage(false);
}

PlayableCardSlot::PlayableCardSlot() { Subscribe(&btn_, &engine::Button::OnClick, this, &PlayableCardSlot::Select); }

void PlayableCardSlot::OnCreate() {
    CardSlot::OnCreate();
    btn_ = GetComponent<engine::Button>();
}

void PlayableCardSlot::OnLateUpdate() {
    if (btn_) btn_->Interactable = HasCard();
    // The current state is compared first, so SetActive is called on a change and not on every
    // frame.
    if (keyHint && keyHint->ActiveSelf() != HasCard()) keyHint->SetActive(HasCard());
    if (highlight) {
        const bool lit =
            btn_ && HasCard() && FizzlepopFlags::playerTurn && (btn_->IsSelected() || btn_->IsHighlighted());
        if (highlight->ActiveSelf() != lit) highlight->SetActive(lit);
    }
}

void PlayableCardSlot::Select() {
    if (!FizzlepopFlags::playerTurn) return;
    // An empty slot (a gap left during a showdown) has nothing to play.
    if (!card) return;
    // Play passes a reference to the card stored here, so Clear must wait until the listeners have
    // returned.
    FizzlepopEvents::Play(*card, index);
    Clear();
    // Blocks further clicks until NextRound opens the turn again.
    FizzlepopFlags::playerTurn = false;
}

}  // namespace Larkspur::Moonhollow::Minigames
