#pragma once
// The player's hand on the table: five clickable slots, filled from the dealt
// hand in order. Keys: the arrows move between cards, 1-5 pick the card in that
// place, Return (or Space) plays the picked card; a click or tap plays at once.
#include "engine/component.h"
#include "minigames/fizzlepop/card.h"

#include <vector>

namespace Larkspur::Moonhollow::Minigames {

class PlayableCardSlot;

class PlayerHand : public engine::Component {
public:
    PlayerHand();
    std::vector<PlayableCardSlot*> cards;  // gathered from the children when created

    void DisplayHand(const std::vector<Card>& hand);
    // Puts the keyboard selection on slot i if it holds a card; false otherwise.
    bool Pick(int i);
    // The slot the keyboard selection is on, or -1.
    int Picked() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    bool gathered_ = false;
};

}  // namespace Larkspur::Moonhollow::Minigames
