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

struct Walk {
    Graphics& Gfx;
    float Scale;
    float ScreenH;
    Rect ToScreen(const Rect& r) const {
        return {r.X * Scale, ScreenH - (r.Y + r.H) * Scale, r.W * Scale, r.H * Scale};
    }
};

// The groups above a nested canvas still fade it.
float AlphaAbove(const GameObject& o) {
    const GameObject* p = o.Parent();
    return p ? GroupStateOf(*p).Alpha : 1.0f;
}

}  // namespace

// Finds what a layer lays out and draws once, then works from those lists each frame.
struct InterfaceWalk {
    static void CollectLayout(GameObject& o, bool isRoot, std::vector<Component*>& steps) {
        if (!o.ActiveInHierarchy()) return;
        for (size_t i = 0; i < o.ComponentCount(); ++i) {
            Component& c = o.ComponentAt(i);
            const unsigned k = KindOf(c);
            if (!isRoot && (k & CANVAS)) return;  // a nested canvas is a layer of its own
            if (k & (FITTER | LAYOUT)) steps.push_back(&c);
        }
        for (size_t i = 0; i < o.ChildCount(); ++i) CollectLayout(o.Child(i), false, steps);
    }

    static void ApplyLayouts(Canvas& canvas) {
        Canvas::LayoutPlan& plan = canvas.layoutPlan_;
        if (const std::uint64_t now = GameObject::HierarchyVersion(); plan.Hierarchy != now) {
            plan.Steps.clear();
            CollectLayout(canvas.Object(), true, plan.Steps);
            plan.Hierarchy = now;
        }
        for (Component* c : plan.Steps) {
            if (!c->Enabled()) continue;
            if (c->IsA<ContentSizeFitter>())
                static_cast<ContentSizeFitter*>(c)->Apply();
            else
                static_cast<LayoutGroup*>(c)->Apply();
        }
    }

    using Plan = Canvas::DrawPlan;
    using Step = Canvas::DrawStep;

    // Adds the steps for `o` and what lies under it; nothing when none of it could draw.
    // Components switched off are kept: whether they are on is read as the layer draws.
    static void Collect(GameObject& o, bool isRoot, Plan& plan) {
        if (!o.ActiveInHierarchy()) return;
        const std::size_t at = plan.Steps.size();
        Step step;
        step.FirstGraphic = static_cast<std::uint32_t>(plan.Graphics.size());
        step.FirstGroup = static_cast<std::uint32_t>(plan.Groups.size());
        step.FirstMask = static_cast<std::uint32_t>(plan.Masks.size());
        const auto undo = [&] {
            plan.Graphics.resize(step.FirstGraphic);
            plan.Groups.resize(step.FirstGroup);
            plan.Masks.resize(step.FirstMask);
        };
        const size_t n = o.ComponentCount();
        for (size_t i = 0; i < n; ++i) {
            Component& c = o.ComponentAt(i);
            const unsigned k = KindOf(c);
            if (!isRoot && (k & CANVAS)) {  // drawn as its own layer
                undo();
                return;
            }
            if (k & GROUP) plan.Groups.push_back(static_cast<CanvasGroup*>(&c));
            if (k & MASK) plan.Masks.push_back(&c);
            if (k & GRAPHIC) plan.Graphics.push_back(static_cast<Graphic*>(&c));
        }
        step.Rect = o.GetComponent<RectTransform>();
        if (!step.Rect) plan.Masks.resize(step.FirstMask);  // a mask clips to its own rectangle
        step.GraphicCount = static_cast<std::uint32_t>(plan.Graphics.size()) - step.FirstGraphic;
        step.GroupCount = static_cast<std::uint32_t>(plan.Groups.size()) - step.FirstGroup;
        step.MaskCount = static_cast<std::uint32_t>(plan.Masks.size()) - step.FirstMask;
        plan.Steps.push_back(step);
        for (size_t i = 0; i < o.ChildCount(); ++i) Collect(o.Child(i), false, plan);
        const bool drawsBelow = plan.Steps.size() > at + 1;
        if (step.GraphicCount == 0 && !drawsBelow) {
            // Nothing to draw here or below: neither its rectangle, fade nor clip can show.
            plan.Steps.pop_back();
            undo();
            return;
        }
        plan.Steps[at].End = static_cast<std::uint32_t>(plan.Steps.size());
    }

    static const Plan& PlanOf(Canvas& canvas) {
        Plan& plan = canvas.drawPlan_;
        const std::uint64_t hierarchy = GameObject::HierarchyVersion();
        if (plan.Hierarchy == hierarchy) return plan;
        plan.Steps.clear();
        plan.Graphics.clear();
        plan.Groups.clear();
        plan.Masks.clear();
        Collect(canvas.Object(), true, plan);
        plan.Hierarchy = hierarchy;
        return plan;
    }

    static void Draw(const Plan& plan, std::uint32_t at, const Walk& walk, const Rect& parentRect, float alpha,
                     bool isRoot) {
        const Step& step = plan.Steps[at];
        for (std::uint32_t i = 0; i < step.GroupCount; ++i)
            if (const CanvasGroup* g = plan.Groups[step.FirstGroup + i]; g->Enabled())
                alpha *= std::clamp(g->Alpha, 0.0f, 1.0f);
        if (alpha <= 0.0f) return;
        const Rect rect =
            step.Rect ? (isRoot ? step.Rect->CanvasRect() : step.Rect->CanvasRectWithin(parentRect)) : parentRect;
        const Rect screen = walk.ToScreen(rect);
        bool clips = false;
        for (std::uint32_t i = 0; i < step.MaskCount && !clips; ++i) clips = plan.Masks[step.FirstMask + i]->Enabled();
        if (clips) walk.Gfx.GetRenderer().PushClip(screen);
        if (step.GraphicCount > 0) {
            UiDrawContext ctx{walk.Gfx, walk.Scale, alpha, screen};
            for (std::uint32_t i = 0; i < step.GraphicCount; ++i)
                if (Graphic* g = plan.Graphics[step.FirstGraphic + i]; g->Enabled()) g->Draw(ctx);
        }
        for (std::uint32_t child = at + 1; child < step.End; child = plan.Steps[child].End)
            Draw(plan, child, walk, rect, alpha, false);
        if (clips) walk.Gfx.GetRenderer().PopClip();
    }

    static void DrawLayer(Graphics& gfx, Canvas& canvas) {
        const Plan& plan = PlanOf(canvas);
        if (plan.Steps.empty()) return;
        Walk walk{gfx, canvas.ScaleFactor(), gfx.ScreenSize().Y};
        Draw(plan, 0, walk, {}, AlphaAbove(canvas.Object()), true);
    }
};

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

void ApplyLayouts(Canvas& canvas) { InterfaceWalk::ApplyLayouts(canvas); }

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
    for (Canvas* c : canvases) InterfaceWalk::DrawLayer(gfx, *c);
}

}  // namespace engine
