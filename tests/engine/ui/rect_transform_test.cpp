/*
 * Checks how a RectTransform turns anchors, pivot, size and offset into a rectangle, in canvas
 * units with y upwards and in screen pixels with y downwards. The fixture supplies a 960x540
 * surface and a canvas whose reference is 1920x1080. Other tests cover what is gathered from
 * ancestors: the combined state of nested groups, and the parent rectangle and canvas after
 * objects are moved or destroyed.
 */
#include "ui_fixture.h"

namespace engine::test {
namespace {

class RectTransformTest : public UiFixture {};

struct RectCase {
    Vec2 AnchorMin, AnchorMax, Pivot, SizeDelta, Position;
    Rect Expected;  // canvas units, inside a 400x200 parent at (100, 50)
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a failing case by its
// expected corner.
void PrintTo(const RectCase& c, std::ostream* os) { *os << c.Expected.X << "," << c.Expected.Y; }

class RectCases : public RectTransformTest, public testing::WithParamInterface<RectCase> {};

TEST_P(RectCases, PlacesTheRectangleInItsParent) {
    auto& canvas = MakeCanvas();
    auto& parent = MakeElement(canvas, "Parent", {100, 50, 400, 200});
    auto& child = parent.CreateChild("Child");
    auto& rt = child.AddComponent<RectTransform>();
    const auto& c = GetParam();
    rt.AnchorMin = c.AnchorMin;
    rt.AnchorMax = c.AnchorMax;
    rt.Pivot = c.Pivot;
    rt.SizeDelta = c.SizeDelta;
    rt.AnchoredPosition = c.Position;
    EXPECT_EQ(rt.CanvasRect(), c.Expected);
}

// Size is the anchor span plus SizeDelta, and the pivot lands at its own fraction of that span
// plus Position. The inset case gives 400 - 20 = 380 wide with its pivot at 300, so X is 300 - 190
// = 110. The corner case puts the pivot at (500 - 5, 250 - 5), and taking off 50x30 leaves (445,
// 215).
INSTANTIATE_TEST_SUITE_P(Cases, RectCases,
                         testing::Values(
                             // Centred, fixed size.
                             RectCase{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 20}, {0, 0}, {280, 140, 40, 20}},
                             // Stretched over the whole parent with a 10-unit inset.
                             RectCase{{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {110, 60, 380, 180}},
                             // Top-right corner, pivot at its own top-right, moved in by (5, 5).
                             RectCase{{1, 1}, {1, 1}, {1, 1}, {50, 30}, {-5, -5}, {445, 215, 50, 30}},
                             // Stretched horizontally along the bottom.
                             RectCase{{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 10}, {100, 60, 400, 30}}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(RectTransformTest, CanvasScalesTheReferenceToTheScreen) {
    auto& canvas = MakeCanvas();
    auto* c = canvas.GetComponent<Canvas>();
    EXPECT_FLOAT_EQ(c->ScaleFactor(), 0.5f);  // 1920x1080 onto 960x540
    // The box's top is at 300 canvas units, which is 150 pixels up, so its screen Y is 540 - 150 =
    // 390.
    auto& box = MakeElement(canvas, "Box", {200, 100, 400, 200});
    // Screen: y down from the top of the 540-pixel surface.
    EXPECT_EQ(box.GetComponent<RectTransform>()->ScreenRect(), (Rect{100, 390, 200, 100}));
    EXPECT_TRUE(box.GetComponent<RectTransform>()->ContainsScreenPoint({150, 400}));
    EXPECT_FALSE(box.GetComponent<RectTransform>()->ContainsScreenPoint({150, 380}));
}

TEST_F(RectTransformTest, ScaleBlendsWidthAndHeightInLogSpace) {
    auto& canvas = MakeCanvas();
    auto* c = canvas.GetComponent<Canvas>();
    c->ReferenceWidth = 480;   // width ratio 2
    c->ReferenceHeight = 540;  // height ratio 1
    c->MatchWidthOrHeight = 0;
    EXPECT_FLOAT_EQ(c->ScaleFactor(), 2.0f);
    c->MatchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(c->ScaleFactor(), 1.0f);
    // Half way in log space is 2^0.5 * 1^0.5, about 1.414; a plain average would give 1.5.
    c->MatchWidthOrHeight = 0.5f;
    EXPECT_NEAR(c->ScaleFactor(), std::sqrt(2.0f), 1e-5);
}

TEST_F(RectTransformTest, SetSizeKeepsTheAnchors) {
    auto& canvas = MakeCanvas();
    auto& parent = MakeElement(canvas, "Parent", {0, 0, 400, 200});
    auto& rt = parent.CreateChild("Child").AddComponent<RectTransform>();
    rt.AnchorMin = {0, 0};
    rt.AnchorMax = {0.5f, 1};
    // Axis 0 is the width. The anchors already span 0.5 * 400 = 200, so SizeDelta has to make up
    // 100 for a total of 300; the height spans 200 and needs -150 to reach 50.
    rt.SetSizeWithCurrentAnchors(0, 300);
    rt.SetSizeWithCurrentAnchors(1, 50);
    EXPECT_EQ(rt.Size(), (Vec2{300, 50}));
}

TEST_F(RectTransformTest, NestedGroupsMultiplyAndCombine) {
    auto& canvas = MakeCanvas();
    auto& outer = MakeElement(canvas, "Outer", {0, 0, 10, 10});
    auto& inner = MakeElement(outer, "Inner", {0, 0, 10, 10});
    auto& leaf = MakeElement(inner, "Leaf", {0, 0, 10, 10});
    auto& a = outer.AddComponent<CanvasGroup>();
    auto& b = inner.AddComponent<CanvasGroup>();
    a.Alpha = 0.5f;
    b.Alpha = 0.5f;
    b.Interactable = false;
    GroupState s = GroupStateOf(leaf);
    EXPECT_FLOAT_EQ(s.Alpha, 0.25f);
    EXPECT_FALSE(s.Interactable);
    EXPECT_TRUE(s.BlocksRaycasts);
    // Switching this off on the outer group reaches the leaf even though the inner group still has
    // it on.
    a.BlocksRaycasts = false;
    EXPECT_FALSE(GroupStateOf(leaf).BlocksRaycasts);
    // State is gathered upwards, so the inner group's Interactable does not touch its parent.
    EXPECT_TRUE(GroupStateOf(outer).Interactable);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST_F(RectTransformTest, WhatLiesAboveIsFoundAgainAfterTheHierarchyChanges) {
    auto& canvas = MakeCanvas();
    auto& left = MakeElement(canvas, "Left", {100, 50, 400, 200});
    auto& right = MakeElement(canvas, "Right", {1000, 500, 400, 200});
    auto& box = MakeElement(left, "Box", {10, 10, 20, 20});
    auto& rt = *box.GetComponent<RectTransform>();
    EXPECT_EQ(rt.CanvasRect(), (Rect{110, 60, 20, 20}));

    // With false the box keeps its offset of (10, 10) rather than its place, so it moves along
    // with the new parent.
    box.SetParent(&right, false);
    EXPECT_EQ(rt.ParentRectTransform(), right.GetComponent<RectTransform>());
    EXPECT_EQ(rt.CanvasRect(), (Rect{1010, 510, 20, 20}));

    // Its parent's rectangle goes: the canvas's is next above.
    right.GetComponent<RectTransform>()->Destroy();
    Frame();
    EXPECT_EQ(rt.ParentRectTransform(), canvas.GetComponent<RectTransform>());
    EXPECT_EQ(rt.CanvasRect(), (Rect{10, 10, 20, 20}));

    // A canvas of its own under another: drawn by it, scaled by the root.
    auto& inner = box.AddComponent<Canvas>();
    EXPECT_EQ(rt.OwningCanvas(), &inner);
    EXPECT_EQ(rt.RootCanvas(), canvas.GetComponent<Canvas>());
    EXPECT_EQ(inner.ParentCanvas(), canvas.GetComponent<Canvas>());
    box.SetParent(nullptr, false);  // now a root canvas: the whole screen
    EXPECT_EQ(inner.ParentCanvas(), nullptr);
    EXPECT_EQ(rt.RootCanvas(), &inner);
    // A root canvas takes the reference size, so the box's own 20x20 rectangle no longer counts.
    EXPECT_EQ(rt.CanvasRect(), (Rect{0, 0, 1920, 1080}));
}

}  // namespace
}  // namespace engine::test
