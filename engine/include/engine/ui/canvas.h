#pragma once
// Drawing layers and groups.
//
// A Canvas is a layer of interface: its elements are drawn in hierarchy order,
// layers by ascending SortOrder (ties: scene order, then hierarchy order; a
// nested canvas is a layer of its own). Disabling the component hides the
// layer. The root canvas scales its reference resolution to the screen: the
// scale is a blend (in log space) of width and height ratios by MatchWidthOrHeight.
//
// A CanvasGroup fades everything under it (nested groups multiply) and can make
// its elements unclickable (Interactable) or transparent to the pointer
// (BlocksRaycasts off: the pointer reaches what lies beneath).
//
// A RectMask clips what is drawn under it to its rectangle (scroll views).
#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/geometry.h"
#include "engine/watched.h"

#include <cstdint>
#include <vector>

namespace engine {

class CanvasGroup;
class Graphic;
class Graphics;
class RectTransform;

class Canvas : public Component {
public:
    int SortOrder = 0;
    float ReferenceWidth = 1920.0f;
    float ReferenceHeight = 1080.0f;
    float MatchWidthOrHeight = 0.5f;

    // Device pixels per canvas unit (of the root canvas for a nested one).
    float ScaleFactor() const;
    // Size of the drawing surface in pixels.
    Vec2 ScreenSize() const;
    bool IsRootCanvas() const;
    Canvas* ParentCanvas() const;
    // Drawn now: enabled, active, and no canvas above it is switched off.
    bool IsShown() const;

private:
    friend void DrawInterface(Graphics& gfx);
    friend struct InterfaceWalk;

    mutable std::uint64_t parentAt_ = 0;  // the hierarchy version parent_ was found at
    mutable Canvas* parent_ = nullptr;

    // What the layout under this layer was last worked out from; while nothing of
    // it moves, the layout would come out the same and is not done again.
    struct LayoutInputs {
        std::uint64_t Interface = 0;
        std::uint64_t Hierarchy = 0;
        Vec2 Screen{};
        float Scale = 0.0f;
        bool operator==(const LayoutInputs&) const = default;
    };
    LayoutInputs laidOutFrom_;

    // The size fitters and layout groups under this layer in the order the
    // layout pass applies them, switched on or not (that is read as it runs);
    // found again only when the hierarchy moves.
    struct LayoutPlan {
        std::uint64_t Hierarchy = 0;
        std::vector<Component*> Steps;
    };
    LayoutPlan layoutPlan_;

    // What the drawing walk visits under this layer, in drawing order: the active
    // objects that draw something or hold something that does, with their
    // graphics, groups and masks. Whether each is switched on, rectangles and
    // group alphas are read as it draws; the list itself is found again only
    // when the hierarchy moves.
    struct DrawStep {
        RectTransform* Rect = nullptr;  // none: the parent's rectangle
        std::uint32_t End = 0;          // one past the last step under this one
        std::uint32_t FirstGraphic = 0, GraphicCount = 0;
        std::uint32_t FirstGroup = 0, GroupCount = 0;
        std::uint32_t FirstMask = 0, MaskCount = 0;
    };
    struct DrawPlan {
        std::uint64_t Hierarchy = 0;
        std::vector<DrawStep> Steps;
        std::vector<Graphic*> Graphics;
        std::vector<CanvasGroup*> Groups;
        std::vector<Component*> Masks;
    };
    DrawPlan drawPlan_;
};

class CanvasGroup : public Component {
public:
    float Alpha = 1.0f;
    bool Interactable = true;
    Watched<bool> BlocksRaycasts = true;  // the pointer's hit test sees every change
};

class RectMask : public Component {};

// What the groups above an object say, multiplied and combined.
struct GroupState {
    float Alpha = 1.0f;
    bool Interactable = true;
    bool BlocksRaycasts = true;
};
GroupState GroupStateOf(const GameObject& object);

}  // namespace engine
