#pragma once
// Rectangles of the interface. Each element is placed inside its parent's
// rectangle by anchors (fractions of the parent, 0..1), a pivot (fraction of its
// own size), a size added to the anchored span, and the pivot's offset from the
// anchors. Units are those of the canvas's reference resolution; y grows upwards,
// the canvas's origin is its bottom-left corner.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/geometry.h"
#include "engine/watched.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    // Watched: the layout pass and the pointer's hit test see every change.
    Watched<Vec2> AnchorMin{{0.5f, 0.5f}};
    Watched<Vec2> AnchorMax{{0.5f, 0.5f}};
    Watched<Vec2> Pivot{{0.5f, 0.5f}};
    Watched<Vec2> SizeDelta{{100.0f, 100.0f}};
    Watched<Vec2> AnchoredPosition{{0.0f, 0.0f}};

    // The rectangle in canvas units (X, Y of the bottom-left corner, W, H).
    Rect CanvasRect() const;
    // The same, given the parent's rectangle (a walk down the tree passes it on).
    Rect CanvasRectWithin(const Rect& parent) const;
    // The same in device pixels, origin top left, y down.
    Rect ScreenRect() const;
    // The size the rectangle has now.
    Vec2 Size() const;
    // Sets SizeDelta so the rectangle has this size along one axis (0: x, 1: y).
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The parent element's rectangle (or the canvas's own area).
    Rect ParentRect() const;
    RectTransform* ParentRectTransform() const;
    // The canvas that draws this element: the nearest Canvas on it or above it.
    Canvas* OwningCanvas() const;
    // The canvas at the top of the chain, whose scale and area everything uses.
    Canvas* RootCanvas() const;

    // Screen point (pixels) to canvas units, and back.
    Vec2 ScreenToCanvas(Vec2 screen) const;
    bool ContainsScreenPoint(Vec2 screen) const;

private:
    // What lies above this element, worked out again once the hierarchy changes.
    struct Above {
        std::uint64_t version = 0;
        RectTransform* parent = nullptr;
        Canvas* owning = nullptr;
        Canvas* root = nullptr;
        bool isTopCanvas = false;  // a canvas with none above it: it covers the screen
    };
    const Above& Ancestry() const;
    mutable Above above_;
};

// Applies the layout groups and size fitters under an element at once (rather
// than before the next drawing).
void RebuildLayout(RectTransform& root);
// Redoes the layout that an element takes part in: from the outermost layout
// group or size fitter above it (or the element itself) down.
void MarkLayoutForRebuild(RectTransform& element);

}  // namespace engine
