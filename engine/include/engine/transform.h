#pragma once
// Where an object is: position, rotation about the axis into the screen (degrees,
// anticlockwise positive) and scale, stored relative to the parent object.
// World values are composed through the parent chain on demand.
#include "engine/math.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    // Parent-relative values.
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec2 s) { localScale_ = s; }

    // World values. Setting one keeps the parent where it is and solves for the local value.
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    // World scale as the product of the chain's scales (exact without rotation-induced shear).
    Vec2 LossyScale() const;

    // Moves by `delta`: along the object's own rotated axes (Space::Self, scale not applied)
    // or along the world axes. z is added as is.
    void Translate(Vec3 delta, Space space = Space::Self);
    // Turns about the axis into the screen.
    void Rotate(float degrees) { localRotation_ += degrees; }

    Affine2 LocalMatrix() const;
    Affine2 LocalToWorld() const;
    Affine2 WorldToLocal() const;
    // Point and direction conversions between this object's local space and the world.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec2 TransformDirection(Vec2 localDirection) const;  // rotation only
    Vec2 InverseTransformDirection(Vec2 worldDirection) const;

    GameObject& Object() const { return *owner_; }

private:
    friend class GameObject;
    const Transform* ParentTransform() const;

    GameObject* owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec2 localScale_{1, 1};
};

}  // namespace engine
