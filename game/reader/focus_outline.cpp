/*
 * Draws a two-coloured frame round the selected UI control while high contrast is on. Draw looks
 * up the selection and its screen rectangle afresh on each call, so nothing is kept between
 * frames.
 */
#include "reader/focus_outline.h"

#include "engine/fields.h"
#include "engine/graphics.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

#include <cmath>

namespace Larkspur::Moonhollow {

namespace {
const auto REGISTERED =
    engine::RegisterComponent<FocusOutline>("FocusOutline").Field("Thickness", &FocusOutline::Thickness);

// The strips lie outside r; the top and bottom ones are 2t wider and so fill the corners. For r at
// (10, 10), 100 by 20, and t = 4, the top strip starts at (6, 6) and is 108 by 4.
void Frame(engine::Renderer& out, const engine::Rect& r, float t, engine::Color c) {
    out.FillRect({r.X - t, r.Y - t, r.W + 2 * t, t}, c);
    out.FillRect({r.X - t, r.Y + r.H, r.W + 2 * t, t}, c);
    out.FillRect({r.X - t, r.Y, t, r.H}, c);
    out.FillRect({r.X + r.W, r.Y, t, r.H}, c);
}
}  // namespace

void FocusOutline::Draw(engine::UiDrawContext& ctx) {
    if (!ctx.Gfx.GetTextLook().HighContrast) return;
    auto* system = engine::EventSystem::Current(GetRuntime());
    engine::GameObject* selected = system ? system->Selected() : nullptr;
    if (!selected || !selected->ActiveInHierarchy()) return;
    const auto* rect = selected->GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Rect r = rect->ScreenRect();
    // Never thinner than 2: a Thickness of 4 gives 6 at scale 1.5, but at scale 0.25 it would give
    // 1.
    const float t = std::max(2.0f, std::round(Thickness * ctx.Scale));
    // Yellow inside black: it stands out on light and dark pictures alike.
    Frame(ctx.Gfx.GetRenderer(), {r.X - t, r.Y - t, r.W + 2 * t, r.H + 2 * t}, t, {0, 0, 0, 1});
    Frame(ctx.Gfx.GetRenderer(), r, t, {1.0f, 0.85f, 0.0f, 1});
}

}  // namespace Larkspur::Moonhollow
