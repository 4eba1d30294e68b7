/*
 * Measures and places the children of layout groups, and sizes elements to their own content.
 * Measuring recurses: PreferredSizeOf asks a group, and the group asks each child in the layout
 * through the same function. Placing goes one level at a time: a group's Apply writes the anchors,
 * size and position of its direct children, so a caller has to visit parents before children. Both
 * passes skip the same children and pass down the same width limit, so that a group is measured by
 * the rules it is placed by.
 */
#include "engine/ui/layout.h"

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace engine {

namespace {

// Holds a child's size until all are known, since stretching and alignment need the total first.
struct Child {
    RectTransform* Rect;
    Vec2 Size;
};

// Children take part unless a LayoutElement opts them out. One that is skipped leaves no gap and
// costs no spacing.
bool InLayout(GameObject& o) {
    if (!o.ActiveInHierarchy() || !o.GetComponent<RectTransform>()) return false;
    auto* e = o.GetComponent<LayoutElement>();
    return !(e && e->Enabled() && e->IgnoreLayout);
}

// Treats the anchor as a 3 by 3 grid read row by row. MiddleRight is 5: across, 5 % 3 = 2 gives
// 1.0; down, 5 / 3 = 1 gives 0.5.
float AlignFraction(TextAnchor a, bool vertical) {
    int i = static_cast<int>(a);
    return 0.5f * static_cast<float>(vertical ? i / 3 : i % 3);
}

// A child's own fitter runs only after its parent group has placed it, so the group has to ask
// here and use the fitted size in advance.
bool Fitted(RectTransform& rt, int axis) {
    auto* f = rt.GetComponent<ContentSizeFitter>();
    if (!f || !f->Enabled()) return false;
    return (axis == 0 ? f->HorizontalFit : f->VerticalFit) == FitMode::PreferredSize;
}

}  // namespace

// Later sources override earlier ones: the current size, then the group or first enabled graphic,
// then the LayoutElement. The width limit reaches graphics only.
Vec2 PreferredSizeOf(RectTransform& element, float widthLimit) {
    Vec2 size = element.Size();
    if (auto* g = element.GetComponent<LayoutGroup>(); g && g->Enabled()) {
        size = g->PreferredSize();
    } else {
        for (auto* graphic : element.Object().GetComponents<Graphic>()) {
            if (!graphic->Enabled()) continue;
            Vec2 p = graphic->PreferredSize(widthLimit);
            if (p.X > 0) size.X = p.X;
            if (p.Y > 0) size.Y = p.Y;
            break;
        }
    }
    if (auto* e = element.GetComponent<LayoutElement>(); e && e->Enabled()) {
        if (e->PreferredWidth >= 0) size.X = e->PreferredWidth;
        if (e->PreferredHeight >= 0) size.Y = e->PreferredHeight;
    }
    return size;
}

// Sizes add up along the group's direction, and the largest counts across it. Three children 30
// high, Spacing 5, and 10 of padding above and below give 90 + 10 + 20 = 120.
Vec2 LayoutGroup::PreferredSize() {
    bool vertical = IsVertical();
    float main = 0, cross = 0;
    int n = 0;
    RectTransform* own = GetComponent<RectTransform>();
    float innerW = own ? own->Size().X - Pad().Left - Pad().Right : 0;
    for (size_t i = 0; i < Object().ChildCount(); ++i) {
        GameObject& c = Object().Child(i);
        if (!InLayout(c)) continue;
        auto* rt = c.GetComponent<RectTransform>();
        Vec2 p = PreferredSizeOf(*rt, vertical ? (ChildControlWidth ? innerW : rt->Size().X) : 0);
        main += vertical ? p.Y : p.X;
        cross = std::max(cross, vertical ? p.X : p.Y);
        ++n;
    }
    if (n > 1) main += Spacing * static_cast<float>(n - 1);
    float padMain = vertical ? Pad().Top + Pad().Bottom : Pad().Left + Pad().Right;
    float padCross = vertical ? Pad().Left + Pad().Right : Pad().Top + Pad().Bottom;
    return vertical ? Vec2{cross + padCross, main + padMain} : Vec2{main + padMain, cross + padCross};
}

void LayoutGroup::Apply() {
    RectTransform* own = GetComponent<RectTransform>();
    if (!own) return;
    bool vertical = IsVertical();
    Vec2 outer = own->Size();
    float innerW = outer.X - Pad().Left - Pad().Right, innerH = outer.Y - Pad().Top - Pad().Bottom;
    float innerMain = vertical ? innerH : innerW, innerCross = vertical ? innerW : innerH;
    int mainAxis = vertical ? 1 : 0, crossAxis = 1 - mainAxis;
    bool controlMain = vertical ? ChildControlHeight : ChildControlWidth;
    bool controlCross = vertical ? ChildControlWidth : ChildControlHeight;
    bool expandMain = vertical ? ChildForceExpandHeight : ChildForceExpandWidth;
    bool expandCross = vertical ? ChildForceExpandWidth : ChildForceExpandHeight;

    std::vector<Child> children;
    for (size_t i = 0; i < Object().ChildCount(); ++i) {
        GameObject& c = Object().Child(i);
        if (!InLayout(c)) continue;
        auto* rt = c.GetComponent<RectTransform>();
        Vec2 current = rt->Size();
        float limit = vertical ? (controlCross ? innerW : current.X) : 0;
        Vec2 pref = PreferredSizeOf(*rt, limit);
        float sizes[2] = {current.X, current.Y};
        float prefs[2] = {pref.X, pref.Y};
        if (controlMain || Fitted(*rt, mainAxis)) sizes[mainAxis] = prefs[mainAxis];
        // With 200 inside, a controlled child that prefers 250 gets 200 and one that prefers 80
        // keeps 80, unless expansion gives it the full 200.
        if (controlCross)
            sizes[crossAxis] = expandCross ? innerCross : std::min(prefs[crossAxis], innerCross);
        else if (Fitted(*rt, crossAxis))
            sizes[crossAxis] = prefs[crossAxis];
        children.push_back({rt, {sizes[0], sizes[1]}});
    }
    // Also keeps the unsigned size() - 1 below from wrapping round.
    if (children.empty()) return;

    float total = Spacing * static_cast<float>(children.size() - 1);
    for (auto& c : children) total += vertical ? c.Size.Y : c.Size.X;
    // Only spare room is shared out: two children that total 200 in 300 get 50 more each. Children
    // that overflow are not shrunk.
    if (controlMain && expandMain && total < innerMain) {
        float extra = (innerMain - total) / static_cast<float>(children.size());
        for (auto& c : children) (vertical ? c.Size.Y : c.Size.X) += extra;
        total = innerMain;
    }
    float along = std::max(0.0f, innerMain - total) * AlignFraction(ChildAlignment, vertical);
    for (auto& c : children) {
        float w = c.Size.X, h = c.Size.Y;
        float mainSize = vertical ? h : w, crossSize = vertical ? w : h;
        float across = (innerCross - crossSize) * AlignFraction(ChildAlignment, !vertical);
        // Offsets from the parent's top-left corner, x right and y down.
        float x = Pad().Left + (vertical ? across : along);
        float y = Pad().Top + (vertical ? along : across);
        RectTransform& rt = *c.Rect;
        // With both anchors on one point the parent's size adds nothing, so SizeDelta is the size
        // itself.
        rt.AnchorMin = rt.AnchorMax = {0, 1};
        rt.SizeDelta = {w, h};
        // AnchoredPosition places the pivot, not the corner, and y changes sign because the canvas
        // grows upwards. For y = 20, h = 40 and a pivot of 0.5 the result is -(20 + 20) = -40.
        rt.AnchoredPosition = {x + w * rt.Pivot().X, -(y + h * (1.0f - rt.Pivot().Y))};
        along += mainSize + Spacing;
    }
}

void ContentSizeFitter::Apply() {
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    bool fitW = HorizontalFit == FitMode::PreferredSize, fitH = VerticalFit == FitMode::PreferredSize;
    if (!fitW && !fitH) return;
    // The present width is no use as a limit when it is about to be replaced, so 0 is passed
    // instead.
    Vec2 pref = PreferredSizeOf(*rt, fitW ? 0 : rt->Size().X);
    if (fitW) rt->SetSizeWithCurrentAnchors(0, pref.X);
    if (fitH) rt->SetSizeWithCurrentAnchors(1, pref.Y);
}

}  // namespace engine
