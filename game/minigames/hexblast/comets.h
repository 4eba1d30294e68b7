#pragma once
// Comets and the spawners that send them: a comet flies in diagonally, down and to
// the left, and is destroyed by the spell of its own kind.
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/physics.h"
#include "engine/template.h"
#include "minigames/hexblast/spells.h"

namespace Larkspur::Moonhollow::Minigames {

class Comet : public engine::Component, public engine::CollisionHandler2D {
public:
    static constexpr const char* TAG = "Comet";
    static constexpr int chanceOfSpawn = 40;  // percent: a mana spiral left behind
    // The base speed grows by 1 for every this many seconds since the scene loaded...
    static constexpr float SECONDS_PER_SPEED_STEP = 120.0f;
    // ...up to this many times the start speed.
    static constexpr float SPEED_CAP = 2.5f;

    int scoreValue = 8000;
    float startSpeed = 1.0f;
    Hexblast::SpellsEnum counterSpell = Hexblast::SpellsEnum::None;
    engine::Template explosion;
    engine::Template manaSpiral;
    engine::Handle<engine::Rigidbody2D> rb;

    // The speed a comet starting `secondsSinceLoad` after its scene loaded gets,
    // before the random factor.
    static float BaseSpeed(float startSpeed, float secondsSinceLoad);

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    void OnStart() override;

private:
    engine::Vec2 velocity_{};
};

// Calls Spawn after Delay seconds and then every RepeatRate seconds, at points on a
// line `range` wide through the spawner.
class PowerUpSpawner : public engine::Component {
public:
    float range = 4.0f;
    float RepeatRate = 1.0f;
    float Delay = 2.0f;

    engine::Vec3 GetSpawnPosition() const;

protected:
    void OnStart() override;
    virtual void Spawn() {}
};

class CometSpawner : public PowerUpSpawner {
public:
    engine::Template comet;

    void LaunchComet();

protected:
    void Spawn() override { LaunchComet(); }
};

}  // namespace Larkspur::Moonhollow::Minigames
