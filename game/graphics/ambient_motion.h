#pragma once
// Small decorative movements of scene objects. BobUpAndDown and Cloud follow the
// clock; Spin and Sway turn by a fixed amount each frame, so their visible speed
// follows the frame rate (the scenes were tuned that way). All of them hold still
// while the player's "ReduceMotion" setting is on.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/template.h"

namespace Larkspur::Moonhollow::Graphics {

// Bobs along the world y axis around where it started: a sine of the time since
// the scene was loaded.
class BobUpAndDown : public engine::Component {
public:
    float Range = 2.0f;   // amplitude, world units
    float Speed = 0.25f;  // radians per second
    engine::Vec3 startPosition{};

protected:
    void OnStart() override;
    void OnUpdate() override;
};

// Drifts left along its own x axis and removes itself once it leaves the sky.
class Cloud : public engine::Component {
public:
    static constexpr float MIN_X = -20.0f;
    static constexpr float MAX_X = 20.0f;

    float minSpeed = 2.0f;  // units per second
    float maxSpeed = 5.0f;
    float Speed = 0.0f;  // drawn between the two when the cloud starts

protected:
    void OnStart() override;
    void OnUpdate() override;
};

// Sends a copy of the cloud template after initDelay seconds and then every
// spawnDelay seconds, as a child placed where the template says.
class CloudSpawner : public engine::Component {
public:
    engine::Template CloudTemplate;
    float initDelay = 10.0f;
    float spawnDelay = 200.0f;

    void Spawn();

protected:
    void OnStart() override;
};

// Turns by Speed degrees every frame.
class Spin : public engine::Component {
public:
    float Speed = 1.0f;

protected:
    void OnUpdate() override;
};

// Turns by Range * sin(t * Speed) degrees every frame; the turns add up, so the
// object rocks back and forth by a small angle.
class Sway : public engine::Component {
public:
    float Range = 0.01f;
    float Speed = 30.0f;  // radians per second

protected:
    void OnUpdate() override;
};

}  // namespace Larkspur::Moonhollow::Graphics
