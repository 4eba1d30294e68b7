#include "engine/ui/draw_ui.h"

#include "engine/graphics.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <typeinfo>

namespace engine {

namespace {

void LayoutNode(GameObject& o, const Canvas& canvas, bool isRoot) {
    if (!o.ActiveInHierarchy()) return;
    if (!isRoot && o.GetComponent<Canvas>()) return;  // a nested canvas is a layer of its own
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        Component& c = o.ComponentAt(i);
        if (!c.Enabled()) continue;
        if (auto* f = dynamic_cast<ContentSizeFitter*>(&c)) f->Apply();
        else if (auto* g = dynamic_cast<LayoutGroup*>(&c)) g->Apply();
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) LayoutNode(o.Child(i), canvas, false);
}

// What a component is to the drawing walk, found once per C++ type: a
// dynamic_cast per component per frame costs more than the drawing around it.
enum Kind : unsigned { NONE = 0, GRAPHIC = 1, CANVAS = 2, GROUP = 4, MASK = 8 };

unsigned KindOf(Component& c) {
    static std::vector<std::pair<const std::type_info*, unsigned>> known;
    const std::type_info* type = &typeid(c);
    for (auto& [t, k] : known)
        if (t == type) return k;
    unsigned k = (dynamic_cast<Graphic*>(&c) ? GRAPHIC : 0) | (dynamic_cast<Canvas*>(&c) ? CANVAS : 0) |
                 (dynamic_cast<CanvasGroup*>(&c) ? GROUP : 0) | (dynamic_cast<RectMask*>(&c) ? MASK : 0);
    known.emplace_back(type, k);
    return k;
}

struct Walk {
    Graphics& Gfx;
    float Scale;
    float ScreenH;
    Rect ToScreen(const Rect& r) const { return {r.X * Scale, ScreenH - (r.Y + r.H) * Scale, r.W * Scale, r.H * Scale}; }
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

std::vector<Canvas*> ShownCanvases(const Runtime& runtime) {
    auto all = const_cast<Runtime&>(runtime).Scenes().FindAllActive<Canvas>();
    std::vector<Canvas*> shown;
    for (Canvas* c : all)
        if (c->IsShown()) shown.push_back(c);
    std::stable_sort(shown.begin(), shown.end(), [](Canvas* a, Canvas* b) { return a->SortOrder < b->SortOrder; });
    return shown;
}

void ApplyLayouts(Canvas& canvas) { LayoutNode(canvas.Object(), canvas, true); }

void DrawInterface(Graphics& gfx) {
    auto canvases = ShownCanvases(gfx.GetRuntime());
    for (Canvas* c : canvases) ApplyLayouts(*c);
    for (Canvas* c : canvases) {
        Walk walk{gfx, c->ScaleFactor(), gfx.ScreenSize().Y};
        DrawNode(c->Object(), walk, {}, AlphaAbove(c->Object()), true);
    }
}

}  // namespace engine
