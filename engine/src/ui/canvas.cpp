/*
 * Works out how a canvas stands among others: which canvas encloses it, how many pixels one of its
 * units takes, and whether it shows. These answers climb through ParentCanvas, whose result is
 * cached until the hierarchy version changes. GroupStateOf separately folds the enabled groups on
 * an object and its ancestors into one state.
 */
#include "engine/ui/canvas.h"

#include "engine/display.h"
#include "engine/game_object.h"
#include "engine/graphics.h"
#include "engine/runtime.h"

#include <cmath>

namespace engine {

Canvas* Canvas::ParentCanvas() const {
    const std::uint64_t now = GameObject::HierarchyVersion();
    if (parentAt_ != now) {
        GameObject* p = Object().Parent();
        parent_ = p ? p->GetComponentInParent<Canvas>() : nullptr;
        parentAt_ = now;
    }
    return parent_;
}

bool Canvas::IsRootCanvas() const { return ParentCanvas() == nullptr; }

Vec2 Canvas::ScreenSize() const {
    if (Graphics* g = Graphics::For(GetRuntime())) return g->ScreenSize();
    Resolution r = GetRuntime().GetDisplay().CurrentResolution();
    return {static_cast<float>(r.Width), static_cast<float>(r.Height)};
}

float Canvas::ScaleFactor() const {
    if (Canvas* parent = ParentCanvas()) return parent->ScaleFactor();
    Vec2 screen = ScreenSize();
    if (ReferenceWidth <= 0 || ReferenceHeight <= 0 || screen.X <= 0 || screen.Y <= 0) return 1.0f;
    float lw = std::log2(screen.X / ReferenceWidth), lh = std::log2(screen.Y / ReferenceHeight);
    // Blending logarithms treats doubling and halving as equal steps: width ratio 2, height ratio
    // 0.5 and match 0.5 give exp2(1 + (-1 - 1) * 0.5) = 1, where a plain average would give 1.25.
    return std::exp2(lw + (lh - lw) * std::clamp(MatchWidthOrHeight, 0.0f, 1.0f));
}

bool Canvas::IsShown() const {
    if (!IsActiveAndEnabled()) return false;
    for (Canvas* c = ParentCanvas(); c; c = c->ParentCanvas())
        if (!c->Enabled()) return false;
    return true;
}

GroupState GroupStateOf(const GameObject& object) {
    GroupState s;
    // Read in place: asked by every button every frame, it should not build lists.
    for (const GameObject* o = &object; o; o = o->Parent())
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            Component& c = o->ComponentAt(i);
            if (!c.IsA<CanvasGroup>() || !c.Enabled()) continue;
            const auto* g = static_cast<const CanvasGroup*>(&c);
            // Alpha multiplies up the chain, so 0.5 inside 0.5 gives 0.25, while one false flag
            // anywhere above settles that flag.
            s.Alpha *= std::clamp(g->Alpha, 0.0f, 1.0f);
            s.Interactable = s.Interactable && g->Interactable;
            s.BlocksRaycasts = s.BlocksRaycasts && g->BlocksRaycasts;
        }
    return s;
}

}  // namespace engine
