/*
 * Runs a Box2D world in fixed steps and keeps it matched with the game objects' transforms. Each
 * step pulls transforms that code has changed into the bodies, steps the world, pushes the moved
 * bodies back, and only then tells handlers about the contacts recorded on the way. A collider
 * hangs its fixture on the nearest live Rigidbody2D at or above its object, or on a static body of
 * its own, and changes over when such a body comes or goes. While quiet_ is set, contacts are not
 * recorded, so teardown tells nobody.
 */
#include "engine/physics.h"

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/transform.h"

#include <box2d/box2d.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace engine {

namespace {

// The pointer is the one MakeFixture stored; a fixture made any other way would break this cast.
Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

b2Vec2 ToB2(Vec2 v) { return {v.X, v.Y}; }
Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

Vec2 Rotate(Vec2 v, float degrees) {
    float r = degrees * DEG_TO_RAD, c = std::cos(r), s = std::sin(r);
    return {c * v.X - s * v.Y, s * v.X + c * v.Y};
}

// Tells every live handler of type H on `object`; an escaping error is logged and the
// others are still told.
template <class H, class F>
void TellHandlers(GameObject& object, F&& call) {
    // Handlers may add or remove components, so the targets are gathered first and held by handle
    // rather than by pointer or index.
    std::vector<Handle<Component>> targets;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        if (c.IsActiveAndEnabled() && c.IsA<H>()) targets.emplace_back(&c);
    }
    for (auto& target : targets) {
        Component* c = target.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        try {
            call(*dynamic_cast<H*>(c));
        } catch (const std::exception& e) {
            log::Error("A contact handler on '{}' failed: {}", object.Name(), e.what());
        } catch (...) { log::Error("A contact handler on '{}' failed with an unknown error.", object.Name()); }
    }
}

bool Reachable(const Collider2D* c) { return c && c->IsActiveAndEnabled() && !c->Object().IsDestroying(); }

}  // namespace

// One begin or end of contact, kept until the step is over. Handles, since a handler told earlier
// may destroy a collider; velocities are copied when the contact is reported, because the solver
// can change them afterwards.
struct Physics2D::PendingContact {
    bool Begin;
    Handle<Collider2D> A, B;
    Vec2 VelocityA, VelocityB;
};

// Box2D calls this in the middle of a step, when the world is locked and bodies may not be made or
// destroyed. So it only records, and Dispatch tells the handlers later.
struct Physics2D::Listener : b2ContactListener {
    Physics2D* owner = nullptr;
    std::vector<PendingContact> pending;

    void Record(b2Contact* contact, bool begin) {
        if (owner->quiet_) return;
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        pending.push_back({begin, ColliderOf(fa), ColliderOf(fb), FromB2(fa->GetBody()->GetLinearVelocity()),
                           FromB2(fb->GetBody()->GetLinearVelocity())});
    }
    void BeginContact(b2Contact* contact) override { Record(contact, true); }
    void EndContact(b2Contact* contact) override { Record(contact, false); }
};

Physics2D::Physics2D() : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))), listener_(std::make_unique<Listener>()) {
    listener_->owner = this;
    world_->SetContactListener(listener_.get());
}

Physics2D::~Physics2D() {
    // Components that outlive the world (none should) must not touch it.
    for (auto* b : bodies_) {
        b->body_ = nullptr;
        b->physics_ = nullptr;
    }
    for (auto* c : statics_) {
        c->ownBody_ = nullptr;
        c->fixture_ = nullptr;
        c->physics_ = nullptr;
    }
    quiet_ = true;
    world_.reset();
}

b2World& Physics2D::World() { return *world_; }
Vec2 Physics2D::Gravity() const { return FromB2(world_->GetGravity()); }
void Physics2D::SetGravity(Vec2 gravity) { world_->SetGravity(ToB2(gravity)); }

void Physics2D::SetFixedTimeStep(float seconds) {
    // Written this way round so that NaN is refused too; a step of 0 would keep Advance looping
    // for ever.
    if (!(seconds > 0)) {
        log::Warning("A physics step must be longer than 0 s; keeping {} s.", fixedTimeStep_);
        return;
    }
    fixedTimeStep_ = seconds;
}

// Spends frame time in whole steps and carries the rest over: with a step of 0.02 s, a frame of
// 0.05 s runs two steps and leaves 0.01 s for the next.
void Physics2D::Advance(float frameSeconds) {
    accumulated_ += frameSeconds;
    // A little slack so frames that add up to a step on paper do not miss it by rounding.
    const double slack = 1e-6;
    while (accumulated_ + slack >= fixedTimeStep_) {
        accumulated_ -= fixedTimeStep_;
        StepOnce();
    }
    // The slack can start a step slightly early and leave a tiny debt, which is dropped here.
    if (accumulated_ < 0) accumulated_ = 0;
}

// The order matters: pull before the step so moves made by code count, push before Dispatch so
// handlers see the new positions. Handlers run with the world unlocked and may create or destroy
// bodies. The count goes up even when there is nothing to simulate.
void Physics2D::StepOnce() {
    ++stepCount_;
    if (bodies_.empty() && statics_.empty()) return;
    PullTransforms();
    world_->Step(fixedTimeStep_, 8, 3);
    PushTransforms();
    Dispatch();
}

// Destroying a body ends its contacts, and Box2D reports each end to the listener; quiet_ holds
// that back. The old value is restored, so this also works inside a stretch that is already quiet.
void Physics2D::DestroyBodyQuietly(b2Body* body) {
    bool was = quiet_;
    quiet_ = true;
    world_->DestroyBody(body);
    quiet_ = was;
}

namespace {
// Moves a body to where its object was put (by code, not by the physics), and parks
// the body of an object on its way out so it meets nothing more.
void PullOne(b2Body* body, const GameObject& object, Vec3& syncedPosition, float& syncedRotation) {
    if (!body) return;
    if (object.IsDestroying()) {
        if (body->IsEnabled()) body->SetEnabled(false);
        return;
    }
    Vec3 p = object.GetTransform().Position();
    float r = object.GetTransform().Rotation();
    // An exact comparison is right here: the synced values are copies of what the transform
    // returned, so a difference means the object was moved from outside the physics. Z plays no
    // part.
    if (p.X == syncedPosition.X && p.Y == syncedPosition.Y && r == syncedRotation) return;
    body->SetTransform(b2Vec2(p.X, p.Y), r * DEG_TO_RAD);
    body->SetAwake(true);
    syncedPosition = p;
    syncedRotation = r;
}
}  // namespace

void Physics2D::PullTransforms() {
    bool was = quiet_;
    quiet_ = true;  // contacts that end because an object is going away are not told
    for (auto* rb : bodies_) PullOne(rb->body_, rb->Object(), rb->syncedPosition_, rb->syncedRotation_);
    for (auto* c : statics_) PullOne(c->ownBody_, c->Object(), c->syncedPosition_, c->syncedRotation_);
    quiet_ = was;
}

void Physics2D::PushTransforms() {
    for (auto* rb : bodies_) {
        b2Body* body = rb->body_;
        if (!body || body->GetType() == b2_staticBody || !body->IsEnabled() || !body->IsAwake()) continue;
        Transform& t = rb->GetTransform();
        const b2Vec2& p = body->GetPosition();
        Vec3 old = t.Position();
        t.SetPosition({p.x, p.y, old.Z});
        if (!rb->FixedRotation) t.SetRotation(body->GetAngle() * RAD_TO_DEG);
        // Read back from the transform rather than taken from the body: rounding on the way
        // through could otherwise look like a move to PullOne and set the body again at the next
        // step.
        rb->syncedPosition_ = t.Position();
        rb->syncedRotation_ = t.Rotation();
    }
}

void Physics2D::Dispatch() {
    std::vector<PendingContact> contacts;
    // Swapped out first, so anything recorded while handlers run goes into a fresh list and waits
    // for the next Dispatch.
    contacts.swap(listener_->pending);
    for (auto& contact : contacts) {
        Collider2D* a = contact.A.Get();
        Collider2D* b = contact.B.Get();
        if (!Reachable(a) || !Reachable(b)) continue;
        // Decided once for both sides, so a handler that changes IsTrigger does not split the pair
        // into a trigger and a collision.
        bool trigger = a->IsTrigger || b->IsTrigger;
        auto tell = [&](Collider2D& self, Collider2D& other, Vec2 selfVelocity, Vec2 otherVelocity) {
            if (trigger) {
                TellHandlers<TriggerHandler2D>(self.Object(), [&](TriggerHandler2D& h) {
                    if (contact.Begin)
                        h.OnTriggerEnter2D(other);
                    else
                        h.OnTriggerExit2D(other);
                });
            } else {
                // Relative velocity as seen from self: self at (3, 0) and other at (-1, 0) give
                // (-4, 0).
                Collision2D info{&self, &other, &other.Object(), otherVelocity - selfVelocity};
                TellHandlers<CollisionHandler2D>(self.Object(), [&](CollisionHandler2D& h) {
                    if (contact.Begin)
                        h.OnCollisionEnter2D(info);
                    else
                        h.OnCollisionExit2D(info);
                });
            }
        };
        tell(*a, *b, contact.VelocityA, contact.VelocityB);
        // The first side's handlers may have removed the second.
        a = contact.A.Get();
        b = contact.B.Get();
        if (!Reachable(a) || !Reachable(b)) continue;
        tell(*b, *a, contact.VelocityB, contact.VelocityA);
    }
}

// The lists hold plain pointers and own nothing, so a component must unregister before it goes
// away.
void Physics2D::Register(Rigidbody2D& body) { bodies_.push_back(&body); }
void Physics2D::Unregister(Rigidbody2D& body) { std::erase(bodies_, &body); }
void Physics2D::RegisterStatic(Collider2D& collider) { statics_.push_back(&collider); }
void Physics2D::UnregisterStatic(Collider2D& collider) { std::erase(statics_, &collider); }

// ---------------------------------------------------------------------------

void PhysicsSettings2D::OnCreate() {
    auto& physics = GetRuntime().Physics();
    physics.SetGravity(Gravity);
    physics.SetFixedTimeStep(FixedTimeStep);
}

// ---------------------------------------------------------------------------

void Rigidbody2D::OnCreate() {
    // A velocity set by code before creation wins over the one from the scene.
    if (!velocitySet_) pendingVelocity_ = StartVelocity;
}

// Builds the body from the transform and the pending velocities, so a body that was disabled goes
// on at the speed OnDisable saved. body_ must be set before AttachColliders runs, because Build
// passes over rigidbodies without one.
void Rigidbody2D::OnEnable() {
    physics_ = &GetRuntime().Physics();
    b2BodyDef def;
    def.type = BodyType == BodyType2D::Static      ? b2_staticBody
               : BodyType == BodyType2D::Kinematic ? b2_kinematicBody
                                                   : b2_dynamicBody;
    syncedPosition_ = GetTransform().Position();
    syncedRotation_ = GetTransform().Rotation();
    def.position.Set(syncedPosition_.X, syncedPosition_.Y);
    def.angle = syncedRotation_ * DEG_TO_RAD;
    def.linearVelocity = ToB2(pendingVelocity_);
    def.angularVelocity = pendingAngular_ * DEG_TO_RAD;
    def.gravityScale = GravityScale;
    def.linearDamping = LinearDamping;
    def.fixedRotation = FixedRotation;
    def.bullet = Bullet;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = physics_->World().CreateBody(&def);
    physics_->Register(*this);
    AttachColliders();
}

void Rigidbody2D::AttachColliders() {
    // Colliders already live on this object or below now move with this body.
    std::vector<GameObject*> stack{&Object()};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o != &Object() && !o->GetComponents<Rigidbody2D>().empty()) continue;  // another body's part
        for (auto* c : o->GetComponents<Collider2D>()) {
            if (!c->IsActiveAndEnabled() || c->owner_ == this) continue;
            // Drops the static body, or the owner further up, that the collider had so far; Build
            // then finds this body first.
            c->Release();
            c->Build();
        }
        for (std::size_t i = 0; i < o->ChildCount(); ++i) stack.push_back(&o->Child(i));
    }
}

void Rigidbody2D::OnDisable() {
    if (!body_ || !physics_) return;
    pendingVelocity_ = FromB2(body_->GetLinearVelocity());
    pendingAngular_ = body_->GetAngularVelocity() * RAD_TO_DEG;
    // Taken out of colliders_ up front: destroying the body frees the fixtures, so the pointers to
    // them are cleared before it. Build must wait until body_ is null, or it would pick this body
    // again.
    std::vector<Collider2D*> former;
    former.swap(colliders_);
    for (auto* c : former) {
        c->fixture_ = nullptr;
        c->owner_ = nullptr;
    }
    physics_->Unregister(*this);
    physics_->DestroyBodyQuietly(body_);
    body_ = nullptr;
    // Colliders that stay become static (or join a body further up).
    for (auto* c : former)
        if (c->IsActiveAndEnabled() && !c->Object().IsDestroying()) c->Build();
}

Vec2 Rigidbody2D::Velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : pendingVelocity_; }

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    pendingVelocity_ = velocity;
    // Keeps OnCreate from overwriting this with StartVelocity.
    velocitySet_ = true;
    if (!body_) return;
    body_->SetLinearVelocity(ToB2(velocity));
    body_->SetAwake(true);
}

float Rigidbody2D::AngularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * RAD_TO_DEG : pendingAngular_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    pendingAngular_ = degreesPerSecond;
    if (!body_) return;
    body_->SetAngularVelocity(degreesPerSecond * DEG_TO_RAD);
    body_->SetAwake(true);
}

void Rigidbody2D::MovePosition(Vec2 world) {
    Transform& t = GetTransform();
    t.SetPosition({world.X, world.Y, t.Position().Z});
    if (!body_) return;
    body_->SetTransform(ToB2(world), body_->GetAngle());
    body_->SetAwake(true);
    // Keeps the next pull from counting this as another move. Only the position is marked, so a
    // rotation changed by code is still picked up.
    syncedPosition_ = t.Position();
}

// ---------------------------------------------------------------------------

void Collider2D::OnEnable() { Build(); }
void Collider2D::OnDisable() { Release(); }

// Looks from this object up to the root for a body to join, passing over rigidbodies that have
// none at the moment. If there is none, the collider gets a static body of its own, and
// AttachColliders moves it when a rigidbody comes up later.
void Collider2D::Build() {
    physics_ = &GetRuntime().Physics();
    for (GameObject* o = &Object(); o; o = o->Parent()) {
        for (auto* rb : o->GetComponents<Rigidbody2D>()) {
            if (!rb->body_) continue;
            fixture_ = AddShape(*rb->body_, rb->GetTransform());
            owner_ = rb;
            rb->colliders_.push_back(this);
            return;
        }
    }
    b2BodyDef def;
    def.type = b2_staticBody;
    syncedPosition_ = GetTransform().Position();
    syncedRotation_ = GetTransform().Rotation();
    def.position.Set(syncedPosition_.X, syncedPosition_.Y);
    def.angle = syncedRotation_ * DEG_TO_RAD;
    ownBody_ = physics_->World().CreateBody(&def);
    fixture_ = AddShape(*ownBody_, GetTransform());
    physics_->RegisterStatic(*this);
}

// Undoes Build in either form and can be called twice, as each pointer is cleared once dealt with.
// Destroying the static body also frees the fixture on it.
void Collider2D::Release() {
    if (!physics_) return;
    if (owner_) {
        // body_ is null once the world has gone, and the fixture went with it.
        if (fixture_ && owner_->body_) {
            bool was = physics_->quiet_;
            physics_->quiet_ = true;
            owner_->body_->DestroyFixture(fixture_);
            physics_->quiet_ = was;
        }
        std::erase(owner_->colliders_, this);
        owner_ = nullptr;
    }
    if (ownBody_) {
        physics_->UnregisterStatic(*this);
        physics_->DestroyBodyQuietly(ownBody_);
        ownBody_ = nullptr;
    }
    fixture_ = nullptr;
}

// Shape, density, friction and filter are copied into the fixture when it is made, so a changed
// field reaches Box2D only through a rebuild.
void Collider2D::Refresh() {
    if (!IsActiveAndEnabled()) return;
    Release();
    Build();
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    if (!fixture_ || !other.fixture_) return false;
    for (b2ContactEdge* edge = fixture_->GetBody()->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        // Box2D lists a contact as soon as the bounding boxes overlap, so the shapes themselves
        // must be checked.
        if (!contact->IsTouching()) continue;
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        if ((a == fixture_ && b == other.fixture_) || (b == fixture_ && a == other.fixture_)) return true;
    }
    return false;
}

// shape must point to a b2Shape. CreateFixture clones it, so the callers' local shapes may go out
// of scope.
b2Fixture* Collider2D::MakeFixture(b2Body& body, const void* shape) {
    b2FixtureDef def;
    def.shape = static_cast<const b2Shape*>(shape);
    def.isSensor = IsTrigger;
    def.density = Density;
    def.friction = Friction;
    def.restitution = Restitution;
    // Only the low 16 bits count: a MaskBits of -1 becomes 0xFFFF, which matches every category.
    def.filter.categoryBits = std::uint16_t(CategoryBits);
    def.filter.maskBits = std::uint16_t(MaskBits);
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    return body.CreateFixture(&def);
}

// Centre of the shape in the body's frame. For a frame at (10, 0) turned by 90 degrees, a world
// centre of (10, 2) gives (0, 2) and, turned back, (2, 0). The frame's scale is not divided out,
// since Box2D bodies have none.
Vec2 Collider2D::LocalCentre(const Transform& frame) const {
    Vec2 world = GetTransform().TransformPoint({Offset.X, Offset.Y, 0}).XY();
    return Rotate(world - frame.Position().XY(), -frame.Rotation());
}

float Collider2D::RelativeRotation(const Transform& frame) const {
    return GetTransform().Rotation() - frame.Rotation();
}

// Uses the full world scale for the same reason. A mirrored object has a negative scale, which a
// size cannot take.
Vec2 Collider2D::RelativeScale(const Transform&) const {
    Vec2 s = GetTransform().LossyScale();
    return {std::fabs(s.X), std::fabs(s.Y)};
}

b2Fixture* BoxCollider2D::AddShape(b2Body& body, const Transform& frame) {
    Vec2 scale = RelativeScale(frame);
    // SetAsBox takes half sizes: a Size.X of 2 at scale 1.5 gives 1.5. The lower bound keeps a
    // zero size from making a degenerate polygon.
    float hx = std::max(Size.X * scale.X * 0.5f, 0.005f);
    float hy = std::max(Size.Y * scale.Y * 0.5f, 0.005f);
    b2PolygonShape shape;
    shape.SetAsBox(hx, hy, ToB2(LocalCentre(frame)), RelativeRotation(frame) * DEG_TO_RAD);
    return MakeFixture(body, &shape);
}

b2Fixture* CircleCollider2D::AddShape(b2Body& body, const Transform& frame) {
    Vec2 scale = RelativeScale(frame);
    b2CircleShape shape;
    shape.m_p = ToB2(LocalCentre(frame));
    // A circle cannot become an ellipse, so the larger scale counts: radius 0.5 at scale (2, 3)
    // gives 1.5.
    shape.m_radius = std::max(Radius * std::max(scale.X, scale.Y), 0.005f);
    return MakeFixture(body, &shape);
}

// ---------------------------------------------------------------------------

// Body types by name in scene files ("Dynamic", "Kinematic", "Static"), or as 0, 1, 2.
template <>
struct FieldCodec<BodyType2D, void> {
    // Names are matched by exact case, and 1.0 does not pass as an integer. A value that is
    // refused leaves out as it was.
    static void Read(const nlohmann::json& in, BodyType2D& out, FieldReadContext&) {
        if (in.is_number_integer() && in.get<int>() >= 0 && in.get<int>() <= 2) {
            out = BodyType2D(in.get<int>());
            return;
        }
        if (in.is_string()) {
            auto name = in.get<std::string>();
            if (name == "Dynamic") {
                out = BodyType2D::Dynamic;
                return;
            }
            if (name == "Kinematic") {
                out = BodyType2D::Kinematic;
                return;
            }
            if (name == "Static") {
                out = BodyType2D::Static;
                return;
            }
        }
        throw FieldValueError("a body type is \"Dynamic\", \"Kinematic\" or \"Static\"");
    }
    static void Write(const BodyType2D& in, nlohmann::json& out, FieldWriteContext&) {
        // The order must follow the enum's values, which index this table.
        static const char* NAMES[] = {"Dynamic", "Kinematic", "Static"};
        out = NAMES[int(in)];
    }
};

namespace {

template <class T>
ComponentTypeBuilder<T> ColliderFields(ComponentTypeBuilder<T> b) {
    b.template Field<bool>("IsTrigger", &Collider2D::IsTrigger)
        .template Field<Vec2>("Offset", &Collider2D::Offset)
        .template Field<float>("Density", &Collider2D::Density)
        .template Field<float>("Friction", &Collider2D::Friction)
        .template Field<float>("Restitution", &Collider2D::Restitution)
        .template Field<int>("CategoryBits", &Collider2D::CategoryBits)
        .template Field<int>("MaskBits", &Collider2D::MaskBits);
    return b;
}

// These run during static initialisation. The strings are the names scene files use, so renaming
// one breaks existing files.
const auto SETTINGS = RegisterComponent<PhysicsSettings2D>("PhysicsSettings2D")
                          .Field("Gravity", &PhysicsSettings2D::Gravity)
                          .Field("FixedTimeStep", &PhysicsSettings2D::FixedTimeStep);
// The field "Velocity" fills StartVelocity, which OnCreate turns into the pending velocity.
const auto BODY = RegisterComponent<Rigidbody2D>("Rigidbody2D")
                      .Field("BodyType", &Rigidbody2D::BodyType)
                      .Field("GravityScale", &Rigidbody2D::GravityScale)
                      .Field("LinearDamping", &Rigidbody2D::LinearDamping)
                      .Field("FixedRotation", &Rigidbody2D::FixedRotation)
                      .Field("Bullet", &Rigidbody2D::Bullet)
                      .Field("Velocity", &Rigidbody2D::StartVelocity);
const auto BOX = ColliderFields(RegisterComponent<BoxCollider2D>("BoxCollider2D")).Field("Size", &BoxCollider2D::Size);
const auto CIRCLE =
    ColliderFields(RegisterComponent<CircleCollider2D>("CircleCollider2D")).Field("Radius", &CircleCollider2D::Radius);

}  // namespace

}  // namespace engine
