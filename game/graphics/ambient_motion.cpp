/*
 * Registers five decorative components and moves their objects. The constants at the top register
 * them during static initialisation and tie field names to members. The movers ask ReduceMotion()
 * on each update, so a changed setting takes hold by the next one: the bobbing object returns to
 * its start, while clouds, spin and sway stop where they are. The spawner runs on a timer instead.
 */
#include "graphics/ambient_motion.h"

#include "engine/fields.h"
#include "events/motion.h"
#include "engine/runtime.h"

#include <cmath>

namespace Larkspur::Moonhollow::Graphics {

namespace {
const auto BOB = engine::RegisterComponent<BobUpAndDown>("BobUpAndDown")
                     .Field("Range", &BobUpAndDown::Range)
                     .Field("Speed", &BobUpAndDown::Speed)
                     .Field("startPosition", &BobUpAndDown::startPosition);
const auto CLOUD = engine::RegisterComponent<Cloud>("Cloud")
                       .Field("minSpeed", &Cloud::minSpeed)
                       .Field("maxSpeed", &Cloud::maxSpeed)
                       .Field("Speed", &Cloud::Speed);
const auto SPAWNER = engine::RegisterComponent<CloudSpawner>("CloudSpawner")
                         .Field("CloudTemplate", &CloudSpawner::CloudTemplate)
                         .Field("initDelay", &CloudSpawner::initDelay)
                         .Field("spawnDelay", &CloudSpawner::spawnDelay);
const auto SPIN = engine::RegisterComponent<Spin>("Spin").Field("Speed", &Spin::Speed);
const auto SWAY = engine::RegisterComponent<Sway>("Sway").Field("Range", &Sway::Range).Field("Speed", &Sway::Speed);
}  // namespace

// Replaces any startPosition set through the registered field.
void BobUpAndDown::OnStart() { startPosition = GetTransform().Position(); }

void BobUpAndDown::OnUpdate() {
    if (Events::ReduceMotion()) {  // the player asked for a still picture: rest where it started
        GetTransform().SetPosition(startPosition);
        return;
    }
    const float t = GetTime().TimeSinceSceneLoad();
    // Computed from the start position, not the last one, so errors never add up. With Range 2 and
    // Speed 0.25 the top, 2 units up, comes after about 6.3 s and a full cycle takes about 25 s.
    GetTransform().SetPosition(startPosition + engine::Vec3{0, 1, 0} * (Range * std::sin(t * Speed)));
}

void Cloud::OnStart() { Speed = GetRuntime().GetRandom().Range(minSpeed, maxSpeed); }

void Cloud::OnUpdate() {
    if (Events::ReduceMotion()) return;
    auto& transform = GetTransform();
    // Scaled by the frame time: at Speed 4 a 0.05 s frame moves it by -0.2.
    transform.Translate(engine::Vec3{-Speed * GetTime().DeltaTime(), 0, 0}, engine::Space::Self);
    const float x = transform.Position().X;
    if (x < MIN_X || x > MAX_X) Object().Destroy();
}

void CloudSpawner::OnStart() {
    // With the default delays Spawn runs at about 10, 210 and 410 s. The timer keeps going under
    // reduced motion; Spawn itself then does nothing.
    ScheduleRepeating([this] { Spawn(); }, initDelay, spawnDelay);
}

void CloudSpawner::Spawn() {
    if (Events::ReduceMotion()) return;  // a still sky gets no new clouds that would never drift in
    GetRuntime().Instantiate(CloudTemplate, &Object());
}

void Spin::OnUpdate() {
    if (!Events::ReduceMotion()) GetTransform().Rotate(Speed);
}

void Sway::OnUpdate() {
    if (!Events::ReduceMotion()) GetTransform().Rotate(Range * std::sin(GetTime().TimeSinceSceneLoad() * Speed));
}

}  // namespace Larkspur::Moonhollow::Graphics
