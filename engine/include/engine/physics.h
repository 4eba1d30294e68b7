#pragma once
// 2D physics: rigid bodies with velocities, box and circle colliders, trigger zones,
// and collision and trigger notifications to the components of the objects involved.
//
// The world is stepped at a fixed rate inside the frame loop (after the frame's tasks,
// before OnLateUpdate), as many steps as the frames' time has paid for, so the same
// inputs give the same run at any frame rate and headless. Positions are world units.
//
//   { "type": "Rigidbody2D", "GravityScale": 0, "Velocity": [1, 0] },
//   { "type": "CircleCollider2D", "Radius": 0.3 },
//   { "type": "BoxCollider2D", "Size": [4, 1], "IsTrigger": true }
//
// A collider without a rigid body on its object or an ancestor is static. Components
// that want to hear of contacts derive from CollisionHandler2D or TriggerHandler2D;
// every live one on a collider's object is told. A contact between two solid colliders
// is a collision; one where either is a trigger is a trigger contact. Enter is told
// once when two colliders begin to touch, exit once when they part; nothing is told
// for an object being destroyed, nor when a collider goes away mid-contact.
// Handlers run after the step, so they may move, create and destroy objects freely.
#include "engine/component.h"
#include "engine/math.h"

#include <cstdint>
#include <memory>
#include <vector>

class b2Body;
class b2Fixture;
class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;
class Runtime;

struct Collision2D {
    Collider2D* Collider = nullptr;       // the collider of the object being told
    Collider2D* OtherCollider = nullptr;  // the one it touched
    GameObject* Other = nullptr;          // that collider's object
    Vec2 RelativeVelocity{};              // the other body's velocity minus this one's, at the contact's start
};

class CollisionHandler2D {
public:
    virtual ~CollisionHandler2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
};

class TriggerHandler2D {
public:
    virtual ~TriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}
};

enum class BodyType2D : int { Dynamic = 0, Kinematic = 1, Static = 2 };

// The world of one runtime: gravity, the fixed step and the stepping itself.
class Physics2D {
public:
    Physics2D();
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);
    float FixedTimeStep() const { return fixedTimeStep_; }
    void SetFixedTimeStep(float seconds);
    // Steps taken so far.
    std::int64_t StepCount() const { return stepCount_; }
    // Fixed steps become due as frame time accumulates; runs them and tells handlers.
    void Advance(float frameSeconds);
    // One fixed step now, whatever the accumulated time.
    void StepOnce();

    b2World& World();

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    struct Listener;
    struct PendingContact;

    void Register(Rigidbody2D& body);
    void Unregister(Rigidbody2D& body);
    void RegisterStatic(Collider2D& collider);
    void UnregisterStatic(Collider2D& collider);
    void DestroyBodyQuietly(b2Body* body);
    void PullTransforms();
    void PushTransforms();
    void Dispatch();

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> statics_;  // colliders with a body of their own
    float fixedTimeStep_ = 1.0f / 50.0f;
    double accumulated_ = 0;
    std::int64_t stepCount_ = 0;
    bool quiet_ = false;  // contacts ended by a body's removal are not told
};

// Scene-file settings of the world: applied when the component is created.
class PhysicsSettings2D : public Component {
public:
    Vec2 Gravity{0, -9.81f};
    float FixedTimeStep = 1.0f / 50.0f;

protected:
    void OnCreate() override;
};

class Rigidbody2D : public Component {
public:
    BodyType2D BodyType = BodyType2D::Dynamic;
    float GravityScale = 1.0f;
    float LinearDamping = 0.0f;
    bool FixedRotation = false;
    bool Bullet = false;   // continuous collision against other moving bodies
    Vec2 StartVelocity{};  // scene files: the velocity it begins with

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;  // degrees per second, anticlockwise
    void SetAngularVelocity(float degreesPerSecond);
    // Places the body (and its object) at once, without waiting for the next step.
    void MovePosition(Vec2 world);
    b2Body* Body() const { return body_; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    friend class Collider2D;
    void AttachColliders();

    b2Body* body_ = nullptr;
    Physics2D* physics_ = nullptr;
    Vec2 pendingVelocity_{};
    bool velocitySet_ = false;  // set before creation: wins over StartVelocity
    float pendingAngular_ = 0;
    Vec3 syncedPosition_{};
    float syncedRotation_ = 0;
    std::vector<Collider2D*> colliders_;
};

class Collider2D : public Component {
public:
    bool IsTrigger = false;
    Vec2 Offset{};
    float Density = 1.0f;
    float Friction = 0.0f;
    float Restitution = 0.0f;
    // Collision filtering: two colliders meet when each one's category is in the other's mask.
    int CategoryBits = 0x0001;
    int MaskBits = 0xFFFF;

    // The rigid body it moves with, or null when it is static.
    Rigidbody2D* AttachedRigidbody() const { return owner_; }
    bool IsTouching(const Collider2D& other) const;
    // Remakes the shape after its fields were changed on a live collider.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Adds this collider's shape to `body`, relative to `frame` (the body's object).
    virtual b2Fixture* AddShape(b2Body& body, const Transform& frame) = 0;

private:
    friend class Physics2D;
    friend class Rigidbody2D;
    void Build();
    void Release();

    b2Fixture* fixture_ = nullptr;
    b2Body* ownBody_ = nullptr;  // static colliders only
    Rigidbody2D* owner_ = nullptr;
    Physics2D* physics_ = nullptr;
    Vec3 syncedPosition_{};
    float syncedRotation_ = 0;

protected:
    // Shared by the shapes: the filter, trigger flag and material of a new fixture.
    b2Fixture* MakeFixture(b2Body& body, const void* shape);
    // Where the collider's own origin sits in `frame`'s space, and its scale there.
    Vec2 LocalCentre(const Transform& frame) const;
    float RelativeRotation(const Transform& frame) const;
    Vec2 RelativeScale(const Transform& frame) const;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 Size{1, 1};

protected:
    b2Fixture* AddShape(b2Body& body, const Transform& frame) override;
};

class CircleCollider2D : public Collider2D {
public:
    float Radius = 0.5f;

protected:
    b2Fixture* AddShape(b2Body& body, const Transform& frame) override;
};

}  // namespace engine
