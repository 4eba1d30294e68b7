#pragma once
// What the input-selection system tells interface elements. A component takes
// part by also deriving from one of these handler interfaces; events go to the
// nearest object, from the one hit upwards, that has a handler of that kind,
// and to every such handler on that object.
#include "engine/math.h"

namespace engine {

class GameObject;

struct PointerEventData {
    Vec2 Position{};       // pixels, origin top left
    Vec2 Delta{};          // movement since the last frame, pixels
    Vec2 PressPosition{};  // where the press began
    Vec2 ScrollDelta{};    // wheel movement, y up
    GameObject* PressedObject = nullptr;
    bool Dragging = false;
    // A handler that sets this stops the event from reaching anything else.
    bool Used = false;
};

struct BaseEventData {
    bool Used = false;
};

enum class MoveDirection { Left, Up, Right, Down };

struct MoveEventData {
    MoveDirection Direction = MoveDirection::Down;
    bool Used = false;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData&) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData&) = 0;
};
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData&) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData&) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData&) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData&) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData&) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData&) = 0;
};
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEventData&) = 0;
};
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect(BaseEventData&) = 0;
};
class DeselectHandler {
public:
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect(BaseEventData&) = 0;
};
class SubmitHandler {
public:
    virtual ~SubmitHandler() = default;
    virtual void OnSubmit(BaseEventData&) = 0;
};
class CancelHandler {
public:
    virtual ~CancelHandler() = default;
    virtual void OnCancel(BaseEventData&) = 0;
};
class MoveHandler {
public:
    virtual ~MoveHandler() = default;
    virtual void OnMove(MoveEventData&) = 0;
};
// A scene object (not an interface element) with a PointerArea: the press that
// began on it has been released, wherever the pointer is now.
class PointerReleaseHandler {
public:
    virtual ~PointerReleaseHandler() = default;
    virtual void OnPointerRelease() = 0;
};

// The first object from `start` upwards with a handler H, or null.
template <class H>
GameObject* FindHandlerObject(GameObject* start);
// Calls fn on every H of the first object from `start` upwards that has one;
// returns that object or null.
template <class H, class Fn>
GameObject* ExecuteUp(GameObject* start, Fn&& fn);

}  // namespace engine

#include "engine/game_object.h"

namespace engine {

template <class H>
GameObject* FindHandlerObject(GameObject* start) {
    for (GameObject* o = start; o; o = o->Parent())
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            Component& c = o->ComponentAt(i);
            if (c.IsActiveAndEnabled() && c.IsA<H>()) return o;
        }
    return nullptr;
}

template <class H, class Fn>
GameObject* ExecuteUp(GameObject* start, Fn&& fn) {
    GameObject* target = FindHandlerObject<H>(start);
    if (!target) return nullptr;
    // Collected first: a handler may add or remove components.
    std::vector<Handle<Component>> handlers;
    for (std::size_t i = 0; i < target->ComponentCount(); ++i) {
        Component& c = target->ComponentAt(i);
        if (c.IsActiveAndEnabled() && c.IsA<H>()) handlers.emplace_back(&c);
    }
    for (auto& h : handlers)
        if (h && h->IsActiveAndEnabled()) fn(*dynamic_cast<H*>(h.Get()));
    return target;
}

}  // namespace engine
