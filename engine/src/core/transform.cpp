/*
 * Derives world position, rotation and scale from local values by walking up the parents on each
 * call. Nothing is cached here, so a change to a parent shows at once in its children, at a cost
 * that grows with depth. The world setters go the other way and store a local value worked out
 * through the parent. X and Y pass through 2D matrices, while Z is merely summed along the chain.
 */
#include "engine/transform.h"

#include "engine/game_object.h"

namespace engine {

const Transform* Transform::ParentTransform() const {
    GameObject* p = owner_->Parent();
    return p ? &p->GetTransform() : nullptr;
}

Affine2 Transform::LocalMatrix() const { return Affine2::Compose(localPosition_.XY(), localRotation_, localScale_); }

Affine2 Transform::LocalToWorld() const {
    Affine2 m = LocalMatrix();
    // Each parent's matrix goes on the left, so the object's own matrix applies first and the
    // root's last.
    for (const Transform* p = ParentTransform(); p; p = p->ParentTransform()) m = p->LocalMatrix() * m;
    return m;
}

Affine2 Transform::WorldToLocal() const { return LocalToWorld().Inverse(); }

Vec3 Transform::Position() const {
    const Transform* p = ParentTransform();
    if (!p) return localPosition_;
    // The local position is given in the parent's space, so the parent converts it.
    return p->TransformPoint(localPosition_);
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = ParentTransform();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

float Transform::Rotation() const {
    float r = localRotation_;
    for (const Transform* p = ParentTransform(); p; p = p->ParentTransform()) r += p->localRotation_;
    return r;
}

// Under a parent at 30 degrees, a world rotation of 90 is stored as 60.
void Transform::SetRotation(float worldDegrees) {
    const Transform* p = ParentTransform();
    localRotation_ = worldDegrees - (p ? p->Rotation() : 0.0f);
}

// Multiplies scales per axis and leaves rotation out, so under a rotated parent with uneven scale
// the result is approximate.
Vec2 Transform::LossyScale() const {
    Vec2 s = localScale_;
    for (const Transform* p = ParentTransform(); p; p = p->ParentTransform())
        s = {s.X * p->localScale_.X, s.Y * p->localScale_.Y};
    return s;
}

void Transform::Translate(Vec3 delta, Space space) {
    if (space == Space::World) {
        SetPosition(Position() + delta);
        return;
    }
    // Along the object's own axes: rotate by the world rotation, then move in world space.
    float r = Rotation() * DEG_TO_RAD;
    // With a rotation of 90 degrees, a delta of (1, 0) becomes (0, 1).
    float c = std::cos(r), s = std::sin(r);
    Vec3 world{c * delta.X - s * delta.Y, s * delta.X + c * delta.Y, delta.Z};
    SetPosition(Position() + world);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec2 p = LocalToWorld().Apply(local.XY());
    float z = local.Z + localPosition_.Z;
    for (const Transform* q = ParentTransform(); q; q = q->ParentTransform()) z += q->localPosition_.Z;
    return {p.X, p.Y, z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec2 p = WorldToLocal().Apply(world.XY());
    float z = world.Z - localPosition_.Z;
    for (const Transform* q = ParentTransform(); q; q = q->ParentTransform()) z -= q->localPosition_.Z;
    return {p.X, p.Y, z};
}

// Applies rotation alone, so the length of the vector is kept whatever the scale.
Vec2 Transform::TransformDirection(Vec2 d) const {
    float r = Rotation() * DEG_TO_RAD;
    float c = std::cos(r), s = std::sin(r);
    return {c * d.X - s * d.Y, s * d.X + c * d.Y};
}

Vec2 Transform::InverseTransformDirection(Vec2 d) const {
    float r = -Rotation() * DEG_TO_RAD;
    float c = std::cos(r), s = std::sin(r);
    return {c * d.X - s * d.Y, s * d.X + c * d.Y};
}

}  // namespace engine
