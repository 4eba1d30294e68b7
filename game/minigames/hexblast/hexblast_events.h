#pragma once
// The spell defence's own event hub: choosing, casting, mana, score, game over, restart.
// Subscribers add their handlers when enabled and remove them when disabled.
#include "engine/event.h"

namespace Larkspur::Moonhollow::Minigames::Hexblast {

class HexblastEvents {
public:
    HexblastEvents() = delete;

    using intEvent = void(int newValue);

    static inline engine::OwnedEvent<HexblastEvents> OnChooseSpell;
    static inline engine::OwnedEvent<HexblastEvents> OnDeselectSpell;
    static inline engine::OwnedEvent<HexblastEvents> OnCastSpell;
    static inline engine::OwnedEvent<HexblastEvents> OnGameOver;
    static inline engine::OwnedEvent<HexblastEvents> OnRestart;
    static inline engine::OwnedEvent<HexblastEvents, int> OnUpdateMana;
    // The payload is the points to add, not a new total.
    static inline engine::OwnedEvent<HexblastEvents, int> OnUpdateScore;

    static void ChooseSpell() { OnChooseSpell.Raise(); }
    static void DeselectSpell() { OnDeselectSpell.Raise(); }
    static void CastSpell();
    static void GameOver() { OnGameOver.Raise(); }
    static void Restart() { OnRestart.Raise(); }
    static void UpdateMana(int newValue) { OnUpdateMana.Raise(newValue); }
    static void UpdateScore(int newValue) { OnUpdateScore.Raise(newValue); }
};

}  // namespace Larkspur::Moonhollow::Minigames::Hexblast
