#pragma once
// The input-selection system of one menu. The pointer (mouse or touch) is
// hit-tested through the interface layers from the highest sort order down: the
// topmost element that is a raycast target, under groups that block raycasts,
// receives it; an element in a non-interactable group still blocks but does not
// react. The system keeps a selected element, moves the selection with the
// arrow keys (by geometry) and Tab (Shift+Tab back, in hierarchy order), and
// delivers submit (Return, keypad Enter, Space) and cancel (Escape) to it.
//
// Several may exist (one per menu scene); the one enabled most recently is the
// current one and handles input; disabling it hands over to the one before.
// Without any interface hit, a pointer press on a scene object with a
// PointerArea is remembered, and its release is delivered to that object's
// PointerReleaseHandler components.
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/ui/ui_events.h"

#include <vector>

namespace engine {

class Canvas;
class Selectable;

class EventSystem : public Component {
public:
    Handle<GameObject> FirstSelected;
    float DragThreshold = 10.0f;  // pixels before a press becomes a drag

    // The system handling input now, or null.
    static EventSystem* Current(const Runtime& runtime);

    GameObject* Selected() const { return selected_.Get(); }
    // Selects an object (null: nothing), telling the old and the new one.
    void SetSelected(GameObject* object);
    void SelectFirst();

    // The topmost interface object under a screen point that takes the pointer.
    GameObject* Raycast(Vec2 screen) const;
    // The scene object with a PointerArea under a screen point, through the main camera.
    GameObject* RaycastWorld(Vec2 screen) const;
    // How many times the pointer was hit-tested through the interface: only when
    // it moved or something the test depends on changed.
    std::uint64_t PointerHitTests() const { return hitTests_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void ProcessPointer();
    void ProcessKeys();
    void Navigate(MoveDirection direction);
    void Tab(bool backwards);
    // Raycast at the pointer, or the last answer while nothing it depends on changed.
    GameObject* PointerHit(Vec2 screen);

    Handle<GameObject> selected_;
    Handle<GameObject> hovered_;
    Handle<GameObject> pressed_;      // where the press began (its down handler)
    Handle<GameObject> clickTarget_;  // the click handler of the pressed object
    Handle<GameObject> dragTarget_;
    Handle<GameObject> worldPressed_;
    bool dragging_ = false;
    bool wasHeld_ = false;
    Vec2 pressPosition_{};
    Vec2 lastPosition_{};

    // What the last pointer hit test depended on, and its answer.
    struct Layer {
        Canvas* Shown;
        int SortOrder;
        float Scale;
        bool operator==(const Layer&) const = default;
    };
    struct HitInputs {
        Vec2 Pointer{};
        std::uint64_t Interface = 0;
        std::uint64_t Hierarchy = 0;
        Vec2 Screen{};
        bool operator==(const HitInputs&) const = default;
    };
    HitInputs hitFrom_;
    std::vector<Layer> hitLayers_, layersNow_;
    std::vector<Canvas*> shown_;
    Handle<GameObject> hit_;
    bool hitKnown_ = false;
    std::uint64_t hitTests_ = 0;
};

// A clickable shape on a scene object, in its local units: a box of Size around
// Offset, or a circle of Radius when Radius > 0.
class PointerArea : public Component {
public:
    Vec2 Size{1, 1};
    Vec2 Offset{0, 0};
    float Radius = 0.0f;

    bool ContainsWorldPoint(Vec2 world) const;
};

// Every selectable element active now, in scene and hierarchy order.
std::vector<Selectable*> AllSelectables(const Runtime& runtime);

}  // namespace engine
