#include "engine/ui/draw_ui.h"

#include "engine/graphics.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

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

void DrawNode(GameObject& o, Graphics& gfx, float scale, float alpha, bool isRoot) {
    if (!o.ActiveInHierarchy()) return;
    bool clipped = false;
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        Component& c = o.ComponentAt(i);
        if (!isRoot && dynamic_cast<Canvas*>(&c)) return;  // drawn as its own layer
        if (auto* g = dynamic_cast<CanvasGroup*>(&c); g && g->Enabled()) alpha *= std::clamp(g->Alpha, 0.0f, 1.0f);
    }
    if (alpha <= 0.0f) return;
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        Component& c = o.ComponentAt(i);
        if (!c.Enabled()) continue;
        if (dynamic_cast<RectMask*>(&c) && !clipped) {
            if (auto* rt = o.GetComponent<RectTransform>()) {
                gfx.GetRenderer().PushClip(rt->ScreenRect());
                clipped = true;
            }
        }
    }
    UiDrawContext ctx{gfx, scale, alpha};
    for (size_t i = 0; i < o.ComponentCount(); ++i)
        if (auto* g = dynamic_cast<Graphic*>(&o.ComponentAt(i)); g && g->Enabled()) g->Draw(ctx);
    for (size_t i = 0; i < o.ChildCount(); ++i) DrawNode(o.Child(i), gfx, scale, alpha, false);
    if (clipped) gfx.GetRenderer().PopClip();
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
    for (Canvas* c : canvases) DrawNode(c->Object(), gfx, c->ScaleFactor(), AlphaAbove(c->Object()), true);
}

}  // namespace engine
