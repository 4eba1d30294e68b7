#pragma once
// A scrolling area: Content moves inside Viewport (clip it with a RectMask),
// by the mouse wheel, by dragging with the pointer or a finger, and in code
// through the normalised position (0: bottom or left end, 1: top or right end).
#include "engine/component.h"
#include "engine/event.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/ui/ui_events.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public ScrollHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    Handle<RectTransform> Content;
    Handle<RectTransform> Viewport;  // none: this object's own rectangle
    bool Horizontal = false;
    bool Vertical = true;
    float ScrollSensitivity = 40.0f;  // canvas units per wheel step
    Event<Vec2> OnValueChanged;       // the normalised position

    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float t);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float t);
    // Moves the content by a distance in canvas units, kept within its bounds.
    void ScrollBy(Vec2 delta);

    void OnScroll(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override {}

private:
    RectTransform* ViewRect() const;
    // How far the content can move (never negative) along each axis.
    Vec2 Range() const;
    void Clamp();
};

}  // namespace engine
