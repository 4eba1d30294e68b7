/*
 * Checks how a child's world position, rotation and scale follow from its parent, and how setting
 * world values works back to local ones. Parent sits at the root of the scene, so its local values
 * are also its world values. Angles are in degrees, counter-clockwise, and results are compared
 * within EPS because of floating-point rounding.
 */
#include "engine/headless.h"

#include <gtest/gtest.h>

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float EPS = 1e-4f;

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.X, b.X, EPS);
    EXPECT_NEAR(a.Y, b.Y, EPS);
    EXPECT_NEAR(a.Z, b.Z, EPS);
}

class TransformTest : public ::testing::Test {
protected:
    engine::HeadlessRunner run;
    engine::Scene& scene = run.Scenes().CreateScene("T");
    engine::GameObject& parent = scene.CreateObject("Parent");
    engine::GameObject& child = parent.CreateChild("Child");
};

TEST_F(TransformTest, WorldValuesComposeThroughParents) {
    auto& p = parent.GetTransform();
    p.SetLocalPosition({10, 0, 1});
    p.SetLocalRotation(90);
    p.SetLocalScale({2, 2});
    auto& c = child.GetTransform();
    c.SetLocalPosition({1, 0, 2});
    // One unit along the parent's x: scaled to 2, turned to point up.
    ExpectNear(c.Position(), {10, 2, 3});
    // The child's own rotation and scale are untouched, so it shows the parent's. In the position
    // above, z is neither scaled nor turned: 1 + 2 = 3.
    EXPECT_NEAR(c.Rotation(), 90, EPS);
    EXPECT_NEAR(c.LossyScale().X, 2, EPS);
}

TEST_F(TransformTest, SettingWorldValuesSolvesForLocal) {
    auto& p = parent.GetTransform();
    p.SetLocalPosition({5, 5, 0});
    p.SetLocalRotation(-90);
    auto& c = child.GetTransform();
    // The offset from the parent is (0, -1) in the world; undoing the turn of -90 makes it (1, 0).
    c.SetPosition({5, 4, 0});
    ExpectNear(c.LocalPosition(), {1, 0, 0});
    c.SetRotation(30);
    // 30 - (-90) = 120.
    EXPECT_NEAR(c.LocalRotation(), 120, EPS);
}

TEST_F(TransformTest, PointConversionsRoundTrip) {
    auto& p = parent.GetTransform();
    p.SetLocalPosition({3, -2, 0});
    p.SetLocalRotation(37);
    // Unequal scales make the order matter: the inverse must undo the rotation before the scale.
    p.SetLocalScale({1.5f, 0.5f});
    Vec3 local{4, 7, 0};
    ExpectNear(p.InverseTransformPoint(p.TransformPoint(local)), local);
}

TEST_F(TransformTest, TranslateSelfFollowsOwnRotationNotScale) {
    auto& c = child.GetTransform();
    // If the parent's scale counted, the first move would end at -6 instead of -2.
    parent.GetTransform().SetLocalScale({3, 3});
    c.SetLocalRotation(90);
    c.Translate({-2, 0, 0});  // along its own x, which points up
    ExpectNear(c.Position(), {0, -2, 0});
    c.Translate({1, 0, 0}, engine::Space::World);
    ExpectNear(c.Position(), {1, -2, 0});
}

TEST_F(TransformTest, RotateAddsDegrees) {
    auto& c = child.GetTransform();
    c.Rotate(10);
    c.Rotate(-4);
    EXPECT_NEAR(c.LocalRotation(), 6, EPS);
    Vec2 d = c.TransformDirection({1, 0});
    EXPECT_NEAR(d.X, std::cos(6 * engine::DEG_TO_RAD), EPS);
}

}  // namespace
