/*
 * Launches comets at intervals and settles what happens when a spell hits one. The spawner's
 * repeating timer calls the virtual Spawn, which places a copy of the comet template; the comet
 * then picks its own speed and direction at start. It remembers that velocity, because a hit by
 * the wrong spell must not change its flight. A hit by the matching spell scores, may leave a mana
 * spiral and removes the comet.
 */
#include "minigames/hexblast/comets.h"

#include "engine/fields.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "minigames/hexblast/hexblast_events.h"
#include "minigames/hexblast/hexblast_manager.h"

#include <algorithm>

namespace Larkspur::Moonhollow::Minigames {

using Hexblast::HexblastEvents;
using Hexblast::HexblastManager;
using Hexblast::Spell;

namespace {
const auto COMET = engine::RegisterComponent<Comet>("Comet")
                       .Field("scoreValue", &Comet::scoreValue)
                       .Field("startSpeed", &Comet::startSpeed)
                       .Field("counterSpell", &Comet::counterSpell)
                       .Field("explosion", &Comet::explosion)
                       .Field("manaSpiral", &Comet::manaSpiral);

// Registers the fields inherited from PowerUpSpawner yet returns a builder for T, so the derived
// spawner can go on to add its own fields.
template <class T>
engine::ComponentTypeBuilder<T> SpawnerFields(engine::ComponentTypeBuilder<T> b) {
    b.template Field<float>("range", &PowerUpSpawner::range)
        .template Field<float>("RepeatRate", &PowerUpSpawner::RepeatRate)
        .template Field<float>("Delay", &PowerUpSpawner::Delay);
    return b;
}
const auto SPAWNER =
    SpawnerFields(engine::RegisterComponent<CometSpawner>("CometSpawner")).Field("comet", &CometSpawner::comet);
}  // namespace

// With a start speed of 1, the result is 2 after 120 seconds and stops at 2.5 from 180 seconds on.
// The growth is added and the cap is multiplied, so a start speed of 2 reaches its cap of 5 only
// after 360 seconds.
float Comet::BaseSpeed(float startSpeed, float secondsSinceLoad) {
    return std::min(startSpeed + secondsSinceLoad / SECONDS_PER_SPEED_STEP, startSpeed * SPEED_CAP);
}

void Comet::OnStart() {
    rb = GetComponent<engine::Rigidbody2D>();
    float speed = BaseSpeed(startSpeed, GetTime().TimeSinceSceneLoad());
    // Applied after the cap, so a comet can fly at up to 3.75 times its start speed.
    speed *= engine::random::Range(1.0f, 1.5f);
    // Both parts are negative, which gives the path down and to the left, and neither can be 0, so
    // the division by the length below is always defined. Dividing by it leaves the angle random
    // but the speed exactly as computed.
    float x = engine::random::Range(-2.0f, -0.5f);
    float y = engine::random::Range(-2.0f, -0.5f);
    float length = engine::Vec2{x, y}.Length();
    velocity_ = engine::Vec2{x / length, y / length} * speed;
    if (rb) rb->SetVelocity(velocity_);
}

void Comet::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject& other = *collision.Other;
    if (!other.CompareTag(Spell::TAG)) return;
    auto* spell = other.GetComponent<Spell>();
    const engine::Vec3 here = GetTransform().Position();
    // An object tagged as a spell but without a Spell component is handled like the wrong kind.
    if (spell && spell->type == counterSpell) {
        HexblastManager::PlaceCopy(GetRuntime(), explosion, here);
        HexblastEvents::UpdateScore(scoreValue);
        if (engine::random::Range(0, 100) < chanceOfSpawn) {
            engine::log::Info("Spawning mana spiral.");
            HexblastManager::PlaceCopy(GetRuntime(), manaSpiral, here);
        }
        Object().Destroy();
    } else {
        HexblastManager::SpawnNegateHit(here);
        // The wrong spell fizzles: the comet flies on as it was.
        if (rb) rb->SetVelocity(velocity_);
    }
    // The spell is used up by either outcome.
    other.Destroy();
}

engine::Vec3 PowerUpSpawner::GetSpawnPosition() const {
    engine::Vec3 p = GetTransform().Position();
    // Centred on the spawner: at x = 10 with a range of 4, the points lie between 8 and 12.
    float x = engine::random::Range(p.X + range * 0.5f, p.X - range * 0.5f);
    return {x, p.Y, 0};
}

void PowerUpSpawner::OnStart() {
    // Spawn is virtual, so this one timer serves each derived spawner; the base version does
    // nothing.
    ScheduleRepeating([this] { Spawn(); }, Delay, RepeatRate);
}

void CometSpawner::LaunchComet() {
    HexblastManager::PlaceCopy(GetRuntime(), comet, GetSpawnPosition(), GetTransform().Rotation());
}

}  // namespace Larkspur::Moonhollow::Minigames
