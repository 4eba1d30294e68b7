#include "engine/ui/draw_ui.h"

#include "engine/graphics.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace engine {

namespace {

// What a component is to the layout and drawing walks, read from its kind's table.
constexpr unsigned GRAPHIC = 1, CANVAS = 2, GROUP = 4, MASK = 8, FITTER = 16, LAYOUT = 32;

unsigned KindOf(const Component& c) {
    return (c.IsA<Graphic>() ? GRAPHIC : 0u) | (c.IsA<Canvas>() ? CANVAS : 0u) | (c.IsA<CanvasGroup>() ? GROUP : 0u) |
           (c.IsA<RectMask>() ? MASK : 0u) | (c.IsA<ContentSizeFitter>() ? FITTER : 0u) |
           (c.IsA<LayoutGroup>() ? LAYOUT : 0u);
}

void LayoutNode(GameObject& o, bool isRoot) {
    if (!o.ActiveInHierarchy()) return;
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        Component& c = o.ComponentAt(i);
        unsigned k = KindOf(c);
        if (!isRoot && (k & CANVAS)) return;  // a nested canvas is a layer of its own
        if (!c.Enabled()) continue;
        if (k & FITTER)
            static_cast<ContentSizeFitter&>(c).Apply();
        else if (k & LAYOUT)
            static_cast<LayoutGroup&>(c).Apply();
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) LayoutNode(o.Child(i), false);
}

struct Walk {
    Graphics& Gfx;
    float Scale;
    float ScreenH;
    Rect ToScreen(const Rect& r) const {
        return {r.X * Scale, ScreenH - (r.Y + r.H) * Scale, r.W * Scale, r.H * Scale};
    }
};

void DrawNode(GameObject& o, const Walk& walk, const Rect& parentRect, float alpha, bool isRoot) {
    if (!o.ActiveInHierarchy()) return;
    unsigned kinds = 0;
    size_t n = o.ComponentCount();
    for (size_t i = 0; i < n; ++i) {
        Component& c = o.ComponentAt(i);
        unsigned k = KindOf(c);
        if (!isRoot && (k & CANVAS)) return;  // drawn as its own layer
        if ((k & GROUP) && c.Enabled()) alpha *= std::clamp(static_cast<CanvasGroup&>(c).Alpha, 0.0f, 1.0f);
        if (c.Enabled()) kinds |= k;
    }
    if (alpha <= 0.0f) return;
    auto* rt = o.GetComponent<RectTransform>();
    Rect rect = rt ? (isRoot ? rt->CanvasRect() : rt->CanvasRectWithin(parentRect)) : parentRect;
    Rect screen = walk.ToScreen(rect);
    bool clipped = (kinds & MASK) && rt;
    if (clipped) walk.Gfx.GetRenderer().PushClip(screen);
    if (kinds & GRAPHIC) {
        UiDrawContext ctx{walk.Gfx, walk.Scale, alpha, screen};
        for (size_t i = 0; i < n; ++i) {
            Component& c = o.ComponentAt(i);
            if ((KindOf(c) & GRAPHIC) && c.Enabled()) static_cast<Graphic&>(c).Draw(ctx);
        }
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) DrawNode(o.Child(i), walk, rect, alpha, false);
    if (clipped) walk.Gfx.GetRenderer().PopClip();
}

// The groups above a nested canvas still fade it.
float AlphaAbove(const GameObject& o) {
    const GameObject* p = o.Parent();
    return p ? GroupStateOf(*p).Alpha : 1.0f;
}

}  // namespace

void ShownCanvases(const Runtime& runtime, std::vector<Canvas*>& out) {
    out.clear();
    for (Component* c : const_cast<Runtime&>(runtime).LiveComponents<Canvas>()) {
        auto* canvas = static_cast<Canvas*>(c);
        if (!c->IsDestroying() && !c->Object().IsDestroying() && canvas->IsShown()) out.push_back(canvas);
    }
    // Stable insertion sort: a handful of layers, and no scratch memory as std::stable_sort would take.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j]->SortOrder < out[j - 1]->SortOrder; --j) std::swap(out[j], out[j - 1]);
}

std::vector<Canvas*> ShownCanvases(const Runtime& runtime) {
    std::vector<Canvas*> shown;
    ShownCanvases(runtime, shown);
    return shown;
}

void ApplyLayouts(Canvas& canvas) { LayoutNode(canvas.Object(), true); }

void DrawInterface(Graphics& gfx) {
    auto& canvases = gfx.shownCanvases_;  // kept between frames so drawing allocates nothing
    ShownCanvases(gfx.GetRuntime(), canvases);
    const Vec2 screen = gfx.ScreenSize();
    for (Canvas* c : canvases) {
        // Taken before the pass: a pass that moves something runs once more next frame, until it settles.
        const Canvas::LayoutInputs now{InterfaceVersion(), GameObject::HierarchyVersion(), screen, c->ScaleFactor()};
        if (c->laidOutFrom_ == now) continue;
        ApplyLayouts(*c);
        c->laidOutFrom_ = now;
        ++gfx.layoutPasses_;
    }
    for (Canvas* c : canvases) {
        Walk walk{gfx, c->ScaleFactor(), gfx.ScreenSize().Y};
        DrawNode(c->Object(), walk, {}, AlphaAbove(c->Object()), true);
    }
}

}  // namespace engine
