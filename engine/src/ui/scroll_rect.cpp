/*
 * Scrolls content inside a view by moving the content's AnchoredPosition. No scroll offset is
 * kept; the position is read back from the two rectangles, in canvas units with y growing upwards.
 * Wheel and drag both go through ScrollBy, which moves, clamps and raises OnValueChanged only if
 * the normalized position differs. The two setters place the content directly and raise the event
 * even when nothing moved.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace engine {

// Without a Viewport the component's own rectangle is the window.
RectTransform* ScrollRect::ViewRect() const { return Viewport ? Viewport.Get() : GetComponent<RectTransform>(); }

// Content 500 high in a view 200 high can travel 300; content smaller than the view gives 0, not a
// negative range.
Vec2 ScrollRect::Range() const {
    RectTransform* content = Content.Get();
    RectTransform* view = ViewRect();
    if (!content || !view) return {0, 0};
    Rect c = content->CanvasRect(), v = view->CanvasRect();
    return {std::max(0.0f, c.W - v.W), std::max(0.0f, c.H - v.H)};
}

// Vertical: how far the content's top is above the view's top, 0..range.
// Horizontal: how far its left edge is left of the view's, 0..range.
float ScrollRect::VerticalNormalizedPosition() const {
    RectTransform* content = Content.Get();
    RectTransform* view = ViewRect();
    Vec2 range = Range();
    // With nothing to scroll the answer is 1, the top, and no division by a zero range takes
    // place.
    if (!content || !view || range.Y <= 0) return 1.0f;
    Rect c = content->CanvasRect(), v = view->CanvasRect();
    // Bottom() is the edge with the larger y, which is the top here. With a range of 300 and the
    // content 75 above the view, this gives 1 - 0.25 = 0.75.
    return 1.0f - std::clamp((c.Bottom() - v.Bottom()) / range.Y, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float t) {
    RectTransform* content = Content.Get();
    RectTransform* view = ViewRect();
    if (!content || !view) return;
    Rect c = content->CanvasRect(), v = view->CanvasRect();
    float wanted = (1.0f - std::clamp(t, 0.0f, 1.0f)) * Range().Y;
    // Adds only the difference between the wanted and the present offset, so the content's anchors
    // and pivot do not matter.
    content->AnchoredPosition.Edit()->Y += wanted - (c.Bottom() - v.Bottom());
    OnValueChanged.Raise({HorizontalNormalizedPosition(), VerticalNormalizedPosition()});
}

float ScrollRect::HorizontalNormalizedPosition() const {
    RectTransform* content = Content.Get();
    RectTransform* view = ViewRect();
    Vec2 range = Range();
    if (!content || !view || range.X <= 0) return 0.0f;
    Rect c = content->CanvasRect(), v = view->CanvasRect();
    return std::clamp((v.X - c.X) / range.X, 0.0f, 1.0f);
}

void ScrollRect::SetHorizontalNormalizedPosition(float t) {
    RectTransform* content = Content.Get();
    RectTransform* view = ViewRect();
    if (!content || !view) return;
    Rect c = content->CanvasRect(), v = view->CanvasRect();
    float wanted = std::clamp(t, 0.0f, 1.0f) * Range().X;
    // Subtracts, because the offset grows as the content moves left.
    content->AnchoredPosition.Edit()->X -= wanted - (v.X - c.X);
    OnValueChanged.Raise({HorizontalNormalizedPosition(), VerticalNormalizedPosition()});
}

void ScrollRect::Clamp() {
    RectTransform* content = Content.Get();
    RectTransform* view = ViewRect();
    if (!content || !view) return;
    Rect c = content->CanvasRect(), v = view->CanvasRect();
    Vec2 range = Range();
    // y grows upwards: the content's top may rise above the view's by up to the range.
    float over = c.Bottom() - v.Bottom();
    // Applies just the correction: an offset of 350 with a range of 300 moves by -50, one inside
    // the range by 0. With a range of 0 the top edges are lined up.
    content->AnchoredPosition.Edit()->Y += std::clamp(over, 0.0f, range.Y) - over;
    float left = v.X - c.X;
    content->AnchoredPosition.Edit()->X -= std::clamp(left, 0.0f, range.X) - left;
}

void ScrollRect::ScrollBy(Vec2 delta) {
    RectTransform* content = Content.Get();
    if (!content) return;
    // Has to be read before the move. A push against the end is undone by Clamp, leaves both
    // readings equal and so raises no event.
    Vec2 before{HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
    if (Horizontal) content->AnchoredPosition.Edit()->X += delta.X;
    if (Vertical) content->AnchoredPosition.Edit()->Y += delta.Y;
    Clamp();
    Vec2 after{HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
    if (!(after == before)) OnValueChanged.Raise(after);
}

void ScrollRect::OnScroll(PointerEventData& e) {
    // Wheel up shows what is above: the content moves down.
    Vec2 d = e.ScrollDelta;
    // Lets an ordinary wheel drive a list that only scrolls sideways: wheel up, Y = 1, becomes X =
    // -1 and moves the content right, towards its start.
    if (!Vertical && Horizontal && d.X == 0) d.X = -d.Y;
    ScrollBy({-d.X * ScrollSensitivity, -d.Y * ScrollSensitivity});
    e.Used = true;
}

void ScrollRect::OnBeginDrag(PointerEventData&) {}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* own = GetComponent<RectTransform>();
    Canvas* root = own ? own->RootCanvas() : nullptr;
    // The pointer moves in pixels and the content in canvas units: at scale 2 a drag of 10 pixels
    // is 5 units.
    float scale = root ? root->ScaleFactor() : 1.0f;
    // The content follows the finger; screen y grows downwards.
    ScrollBy({e.Delta.X / scale, -e.Delta.Y / scale});
}

}  // namespace engine
