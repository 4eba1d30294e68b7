#pragma once
// A place on the duel table that shows one card (face up, face down, or
// nothing), and the clickable slot of the player's hand.
#include "engine/component.h"
#include "engine/handle.h"
#include "minigames/fizzlepop/card.h"

#include <optional>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Larkspur::Moonhollow::Minigames {

class CardSlot : public engine::Component {
public:
    static constexpr const char* BACK_PICTURE = "Cards/Back";

    std::optional<Card> card;
    engine::Handle<engine::Text> subtitle;  // optional caption shown with the card
    int index = 0;                          // position among its siblings, taken when a card is shown

    void DisplayFaceDown();
    void DisplayCard(const std::optional<Card>& shown);
    void Hide();
    void Clear();
    int GetValue() const { return card ? card->GetValue() : 0; }
    bool HasCard() const { return card.has_value(); }
    // "Cards/{0}" for a face.
    static std::string PictureOf(const Card& c) { return "Cards/" + c.ToString(); }

protected:
    void OnCreate() override;
    engine::Image* SlotImage() const { return image_.Get(); }

private:
    void ShowImage(bool shown);
    int SiblingIndex() const;

    engine::Handle<engine::Image> image_;
};

class PlayableCardSlot : public CardSlot {
public:
    // Shown while the slot is selected or under the pointer (optional).
    engine::Handle<engine::GameObject> highlight;
    // The key hint under the slot (optional), shown while the slot holds a card.
    engine::Handle<engine::GameObject> keyHint;

    PlayableCardSlot();

    // The slot's button was used: plays its card if the table takes a card now.
    void Select();
    engine::Button* GetButton() const { return btn_.Get(); }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    engine::Handle<engine::Button> btn_;
};

}  // namespace Larkspur::Moonhollow::Minigames
