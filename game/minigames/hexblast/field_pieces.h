#pragma once
// The smaller pieces of the spell defence: the mana bar, the mana spiral pick-up,
// the score label, the clean-up zones at the field's edges and the short-lived
// explosion effect.
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/physics.h"
#include "engine/ui/ui_events.h"

#include <string>

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace Larkspur::Moonhollow::Minigames::Hexblast {

class ManaSlider : public engine::Component {
public:
    engine::Handle<engine::Slider> slider;

    ManaSlider();
    void UpdateMana(int newValue);

protected:
    void OnStart() override;
};

// Clicked or tapped, gives back mana; fades away on its own otherwise.
class ManaSpiral : public engine::Component, public engine::PointerReleaseHandler {
public:
    static constexpr int amount = 5;
    static constexpr float LIFETIME = 3.0f;

    void OnPointerRelease() override;

protected:
    void OnStart() override;
};

class Score : public engine::Component {
public:
    engine::Handle<engine::Text> text;
    int score = 0;

    Score();
    void UpdateScore(int valueToAdd);
    void ResetScore();
};

// A trigger zone that removes the spells and comets that leave the play field.
class GarbageCollector : public engine::Component, public engine::TriggerHandler2D {
public:
    static constexpr const char* SPELL = "Spell";
    static constexpr const char* COMET = "Comet";

    bool destroySpells = false;
    bool destroyComets = false;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// Plays a sound effect when its object appears (a cast, a hit, a fizzle).
class HexblastSound : public engine::Component {
public:
    std::string clip;

protected:
    void OnStart() override;
};

class Explosion : public engine::Component {
public:
    float duration = 0.66f;

protected:
    void OnStart() override;
};

}  // namespace Larkspur::Moonhollow::Minigames::Hexblast
