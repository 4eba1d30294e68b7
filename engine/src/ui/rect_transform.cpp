/*
 * Turns anchors, pivot, SizeDelta and AnchoredPosition into rectangles, first in canvas units with
 * y growing upwards, then in screen pixels with y growing downwards, and runs the layout over a
 * tree. Rectangles are worked out anew on every call by going up through the parents; only the
 * links to parent and canvases are cached. Layout goes from the top down, because what a parent
 * sets decides the room its children have.
 */
#include "engine/ui/rect_transform.h"

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

#include <cmath>

namespace engine {

// The cached links hold while HierarchyVersion() returns the same number, so a change of parent or
// canvas shows up only once that number moves. The result refers to the cache itself, which a
// later call on the same object may overwrite.
const RectTransform::Above& RectTransform::Ancestry() const {
    const std::uint64_t now = GameObject::HierarchyVersion();
    if (above_.version == now) return above_;
    Above a;
    a.version = now;
    auto* own = GetComponent<Canvas>();
    a.isTopCanvas = own && !own->ParentCanvas();
    // A canvas at the top of the chain takes the whole screen, whatever is above it.
    if (!a.isTopCanvas)
        for (GameObject* p = Object().Parent(); p; p = p->Parent())
            if (auto* rt = p->GetComponent<RectTransform>()) {
                // The nearest one wins; objects without a RectTransform in between are passed
                // over.
                a.parent = rt;
                break;
            }
    a.owning = Object().GetComponentInParent<Canvas>();
    a.root = a.owning;
    while (a.root && a.root->ParentCanvas()) a.root = a.root->ParentCanvas();
    above_ = a;
    return above_;
}

RectTransform* RectTransform::ParentRectTransform() const { return Ancestry().parent; }

Canvas* RectTransform::OwningCanvas() const { return Ancestry().owning; }

Canvas* RectTransform::RootCanvas() const { return Ancestry().root; }

namespace {

// The whole screen in the units of a root canvas.
Rect ScreenArea(const Canvas* root) {
    // Without a canvas a screen of 1920 by 1080 is assumed; the conversions below fall back on the
    // same height.
    if (!root) return {0, 0, 1920, 1080};
    Vec2 screen = root->ScreenSize();
    float scale = root->ScaleFactor();
    return {0, 0, screen.X / scale, screen.Y / scale};
}

}  // namespace

Rect RectTransform::ParentRect() const {
    if (RectTransform* parent = ParentRectTransform()) return parent->CanvasRect();
    return ScreenArea(RootCanvas());
}

Rect RectTransform::CanvasRect() const {
    // A root canvas covers the screen whatever its own values say.
    const Above& a = Ancestry();
    if (a.isTopCanvas) return ScreenArea(a.owning);
    return CanvasRectWithin(a.parent ? a.parent->CanvasRect() : ScreenArea(a.root));
}

// With a parent 400 wide at 0, anchors 0.25 to 0.75, SizeDelta 20, pivot 0.5 and no offset, the
// anchors span 100 to 300, the width is 220, the pivot lies at 200 and the left edge at 90.
Rect RectTransform::CanvasRectWithin(const Rect& p) const {
    float ax0 = p.X + p.W * AnchorMin().X, ax1 = p.X + p.W * AnchorMax().X;
    float ay0 = p.Y + p.H * AnchorMin().Y, ay1 = p.Y + p.H * AnchorMax().Y;
    float w = (ax1 - ax0) + SizeDelta().X, h = (ay1 - ay0) + SizeDelta().Y;
    float px = ax0 + (ax1 - ax0) * Pivot().X + AnchoredPosition().X;
    float py = ay0 + (ay1 - ay0) * Pivot().Y + AnchoredPosition().Y;
    return {px - w * Pivot().X, py - h * Pivot().Y, w, h};
}

Vec2 RectTransform::Size() const {
    Rect r = CanvasRect();
    return {r.W, r.H};
}

// Solves the size formula of CanvasRectWithin for SizeDelta: 300 wanted in a parent 400 wide with
// anchors 0 and 1 gives -100. AnchoredPosition stays, so the rectangle grows or shrinks around its
// pivot.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect p = ParentRect();
    if (axis == 0)
        SizeDelta.Edit()->X = size - p.W * (AnchorMax().X - AnchorMin().X);
    else
        SizeDelta.Edit()->Y = size - p.H * (AnchorMax().Y - AnchorMin().Y);
}

Rect RectTransform::ScreenRect() const {
    Rect r = CanvasRect();
    Canvas* root = RootCanvas();
    float scale = root ? root->ScaleFactor() : 1.0f;
    float screenH = root ? root->ScreenSize().Y : 1080.0f;
    // The upper edge in the canvas becomes the screen y: at height 1080 and scale 1, Y = 100 with
    // H = 50 gives 1080 - 150 = 930.
    return {r.X * scale, screenH - (r.Y + r.H) * scale, r.W * scale, r.H * scale};
}

Vec2 RectTransform::ScreenToCanvas(Vec2 screen) const {
    Canvas* root = RootCanvas();
    float scale = root ? root->ScaleFactor() : 1.0f;
    float screenH = root ? root->ScreenSize().Y : 1080.0f;
    return {screen.X / scale, (screenH - screen.Y) / scale};
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const { return ScreenRect().Contains(screen); }

namespace {

// The fitter goes first because the group shares out the size it sets. Children come last because
// the group rewrites their sizes. An inactive object ends the walk for everything below it.
void ApplyUnder(GameObject& o) {
    if (!o.ActiveInHierarchy()) return;
    if (auto* f = o.GetComponent<ContentSizeFitter>(); f && f->Enabled()) f->Apply();
    if (auto* g = o.GetComponent<LayoutGroup>(); g && g->Enabled()) g->Apply();
    for (size_t i = 0; i < o.ChildCount(); ++i) ApplyUnder(o.Child(i));
}

bool TakesPartInLayout(GameObject& o) {
    auto* g = o.GetComponent<LayoutGroup>();
    auto* f = o.GetComponent<ContentSizeFitter>();
    return (g && g->Enabled()) || (f && f->Enabled());
}

}  // namespace

void RebuildLayout(RectTransform& root) { ApplyUnder(root.Object()); }

// Lays out at once, starting from the highest group or fitter above the element, since a new size
// can pass up through each of them. The climb goes past plain RectTransforms but stops at the
// first parent that has none.
void MarkLayoutForRebuild(RectTransform& element) {
    GameObject* top = &element.Object();
    for (GameObject* p = top->Parent(); p && p->GetComponent<RectTransform>(); p = p->Parent())
        if (TakesPartInLayout(*p)) top = p;
    ApplyUnder(*top);
}

}  // namespace engine
