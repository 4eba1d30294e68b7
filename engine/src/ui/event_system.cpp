/*
 * Turns pointer and key input into handler calls on game objects. Each update, the runtime's
 * current event system finds the topmost graphic under the pointer, sends hover, press, drag,
 * release and scroll events from it, then handles Tab, arrows, submit and cancel for the selected
 * object. Hover, press and drag targets are remembered between frames, so a release can be matched
 * with the press that began it. A press, Tab and the arrows can all change the selection through
 * SetSelected, which tells the old and new objects.
 */
#include "engine/ui/event_system.h"

#include "engine/graphics.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_ui.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

#include <algorithm>

namespace engine {

namespace {

// Enabled systems per runtime, the current one last.
std::vector<std::pair<const Runtime*, EventSystem*>>& EnabledSystems() {
    // Holds raw pointers: OnEnable appends an entry and OnDisable must remove it before the event
    // system goes away.
    static std::vector<std::pair<const Runtime*, EventSystem*>> enabled;
    return enabled;
}

// Collects the handlers before calling any, because a handler may add or destroy components and
// upset a live loop over them. The handles are tested again before each call, so one that has
// since become empty is skipped.
template <class H, class Fn>
void ExecuteOn(GameObject* o, Fn&& fn) {
    if (!o) return;
    std::vector<Handle<Component>> handlers;
    for (size_t i = 0; i < o->ComponentCount(); ++i)
        if (o->ComponentAt(i).IsA<H>() && o->ComponentAt(i).IsActiveAndEnabled())
            handlers.emplace_back(&o->ComponentAt(i));
    for (auto& h : handlers)
        if (h) fn(*dynamic_cast<H*>(h.Get()));
}

// Searches in the reverse of drawing order. An object's graphics are drawn before its children,
// and later children over earlier ones, so the last child is asked first and the object itself
// last. The first loop has to finish before any child is visited, since a group that lets rays
// through or a mask that misses the point rules out the whole subtree.
GameObject* HitNode(GameObject& o, Vec2 p, bool isRoot) {
    if (!o.ActiveInHierarchy()) return nullptr;
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        Component& c = o.ComponentAt(i);
        // Tested before the enabled check, so even a nested canvas that is switched off keeps its
        // subtree out of this layer.
        if (!isRoot && c.IsA<Canvas>()) return nullptr;  // a layer of its own
        if (!c.Enabled()) continue;
        if (c.IsA<CanvasGroup>() && !static_cast<CanvasGroup&>(c).BlocksRaycasts) return nullptr;
        if (c.IsA<RectMask>())
            if (auto* rt = o.GetComponent<RectTransform>(); rt && !rt->ContainsScreenPoint(p)) return nullptr;
    }
    for (size_t i = o.ChildCount(); i-- > 0;)
        if (GameObject* hit = HitNode(o.Child(i), p, false)) return hit;
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        Component& c = o.ComponentAt(i);
        if (!c.IsA<Graphic>()) continue;
        auto& g = static_cast<Graphic&>(c);
        if (g.Enabled() && g.RaycastTarget)
            if (auto* rt = g.GetRect(); rt && rt->ContainsScreenPoint(p)) return &o;
    }
    return nullptr;
}

Selectable* SelectableAbove(GameObject* o) {
    for (; o; o = o->Parent())
        if (auto* s = o->GetComponent<Selectable>(); s && s->IsActiveAndEnabled()) return s;
    return nullptr;
}

}  // namespace

std::vector<Selectable*> AllSelectables(const Runtime& runtime) {
    std::vector<Selectable*> out;
    for (Selectable* s : const_cast<Runtime&>(runtime).Scenes().FindAllActive<Selectable>())
        if (s->IsActiveAndEnabled()) out.push_back(s);
    return out;
}

// Searches from the back, so the event system enabled last wins; when it is disabled, the one
// enabled before it takes over again.
EventSystem* EventSystem::Current(const Runtime& runtime) {
    auto& all = EnabledSystems();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->first == &runtime) return it->second;
    return nullptr;
}

void EventSystem::OnEnable() { EnabledSystems().emplace_back(&GetRuntime(), this); }

void EventSystem::OnDisable() {
    auto& all = EnabledSystems();
    all.erase(std::remove_if(all.begin(), all.end(), [this](auto& p) { return p.second == this; }), all.end());
    // Runs after the removal above, so a deselect handler asking for Current no longer gets this
    // event system.
    SetSelected(nullptr);
    // Targets are dropped without exit, up or end-drag events.
    hovered_ = pressed_ = clickTarget_ = dragTarget_ = worldPressed_ = nullptr;
    dragging_ = false;
    hitKnown_ = false;
}

void EventSystem::SetSelected(GameObject* object) {
    if (selected_.Get() == object) return;
    BaseEventData e;
    GameObject* old = selected_.Get();
    // Stored before the handlers run, so they already read the new selection, and selecting the
    // same object again from inside one returns at once.
    selected_ = object;
    ExecuteOn<DeselectHandler>(old, [&](DeselectHandler& h) { h.OnDeselect(e); });
    ExecuteOn<SelectHandler>(object, [&](SelectHandler& h) { h.OnSelect(e); });
}

void EventSystem::SelectFirst() {
    if (GameObject* first = FirstSelected.Get(); first && first->ActiveInHierarchy()) {
        SetSelected(first);
        return;
    }
    // Without a usable FirstSelected, falls back to the first interactable selectable in this
    // event system's own scene; if there is none, the selection stays as it was.
    for (Selectable* s : AllSelectables(GetRuntime()))
        if (&s->Object().GetScene() == &Object().GetScene() && s->IsInteractable()) {
            SetSelected(&s->Object());
            return;
        }
}

GameObject* EventSystem::Raycast(Vec2 screen) const {
    auto canvases = ShownCanvases(GetRuntime());
    // ShownCanvases sorts by ascending SortOrder, so the topmost layer is at the back.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (GameObject* hit = HitNode((*it)->Object(), screen, true)) return hit;
    return nullptr;
}

// Gives the same answer as Raycast, but keeps it while the pointer, interface version, hierarchy
// version, screen size and list of layers are all unchanged. Anything new that can alter a hit
// must show up in one of these, or a stale object is returned.
GameObject* EventSystem::PointerHit(Vec2 screen) {
    ShownCanvases(GetRuntime(), shown_);
    layersNow_.clear();
    for (Canvas* c : shown_) layersNow_.push_back({c, c->SortOrder, c->ScaleFactor()});
    Graphics* gfx = Graphics::For(GetRuntime());
    const HitInputs now{screen, InterfaceVersion(), GameObject::HierarchyVersion(), gfx ? gfx->ScreenSize() : Vec2{}};
    if (hitKnown_ && now == hitFrom_ && layersNow_ == hitLayers_) return hit_.Get();
    GameObject* hit = nullptr;
    for (auto it = shown_.rbegin(); it != shown_.rend() && !hit; ++it) hit = HitNode((*it)->Object(), screen, true);
    ++hitTests_;
    hit_ = hit;
    hitFrom_ = now;
    // Swapping keeps both buffers' memory for later frames instead of copying the list.
    std::swap(hitLayers_, layersNow_);
    hitKnown_ = true;
    return hit;
}

GameObject* EventSystem::RaycastWorld(Vec2 screen) const {
    Camera* camera = Camera::Main(GetRuntime());
    if (!camera) return nullptr;
    Vec2 world = camera->ScreenToWorld(screen);
    GameObject* hit = nullptr;
    // Overlapping areas are not compared by depth: the last match in the list wins.
    for (PointerArea* a : const_cast<Runtime&>(GetRuntime()).Scenes().FindAllActive<PointerArea>())
        if (a->Enabled() && a->ContainsWorldPoint(world)) hit = &a->Object();
    return hit;
}

void EventSystem::OnUpdate() {
    // Several event systems may be enabled in one runtime; without this check each would send the
    // same events.
    if (Current(GetRuntime()) != this) return;
    ProcessPointer();
    ProcessKeys();
}

void EventSystem::ProcessPointer() {
    const Input& input = GetInput();
    Graphics* gfx = Graphics::For(GetRuntime());
    Vec2 pos = gfx ? gfx->InputToPixels(input.PointerPosition()) : input.PointerPosition();
    PointerEventData e;
    e.Position = pos;
    e.Delta = pos - lastPosition_;
    e.PressPosition = pressPosition_;
    lastPosition_ = pos;
    GameObject* hit = PointerHit(pos);

    // Compares the handler objects and not the raw hits, so moving between two graphics that
    // resolve to the same handler sends neither exit nor enter.
    GameObject* hover = FindHandlerObject<PointerEnterHandler>(hit);
    if (hover != hovered_.Get()) {
        ExecuteOn<PointerExitHandler>(hovered_.Get(), [&](PointerExitHandler& h) { h.OnPointerExit(e); });
        hovered_ = hover;
        ExecuteOn<PointerEnterHandler>(hover, [&](PointerEnterHandler& h) { h.OnPointerEnter(e); });
    }

    if (input.PointerDown()) {
        pressPosition_ = e.PressPosition = pos;
        dragging_ = false;
        // The movement that brought the pointer to the press point must not count as dragging.
        e.Delta = {};
        pressed_ = ExecuteUp<PointerDownHandler>(hit, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
        clickTarget_ = FindHandlerObject<PointerClickHandler>(hit);
        dragTarget_ = FindHandlerObject<DragHandler>(hit);
        Selectable* s = SelectableAbove(hit);
        // Pressing empty space or something not interactable clears the selection.
        SetSelected(s && s->IsInteractable() ? &s->Object() : nullptr);
        // The interface covers the world: areas there are tried only when no graphic was hit.
        worldPressed_ = hit ? nullptr : RaycastWorld(pos);
    }

    bool held = input.PointerHeld() || input.PointerDown();
    if (held && dragTarget_) {
        e.PressedObject = pressed_.Get();
        if (!dragging_) {
            Vec2 moved = pos - pressPosition_;
            // Compares squares to avoid a root, measuring from the press point and not from the
            // last frame. With a threshold of 10, a move of (6, 8) gives 36 + 64 = 100 and starts
            // the drag.
            if (moved.X * moved.X + moved.Y * moved.Y >= DragThreshold * DragThreshold) {
                dragging_ = true;
                e.Dragging = true;
                ExecuteOn<BeginDragHandler>(dragTarget_.Get(), [&](BeginDragHandler& h) { h.OnBeginDrag(e); });
                // Dragging something else (a list under a button) cancels the button's click.
                if (pressed_.Get() != dragTarget_.Get()) {
                    ExecuteOn<PointerUpHandler>(pressed_.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(e); });
                    pressed_ = nullptr;
                    clickTarget_ = nullptr;
                }
            }
        }
        // Also runs in the frame the drag begins, so OnBeginDrag can be followed at once by
        // OnDrag; a pointer at rest sends nothing.
        if (dragging_ && !(e.Delta == Vec2{})) {
            e.Dragging = true;
            ExecuteOn<DragHandler>(dragTarget_.Get(), [&](DragHandler& h) { h.OnDrag(e); });
        }
    }

    if (input.PointerUp()) {
        e.PressedObject = pressed_.Get();
        ExecuteOn<PointerUpHandler>(pressed_.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(e); });
        // A click needs the release to resolve to the same handler object as the press. Dragging
        // the pressed object itself leaves clickTarget_ set, so such a drag can still end in a
        // click.
        if (clickTarget_ && FindHandlerObject<PointerClickHandler>(hit) == clickTarget_.Get())
            ExecuteOn<PointerClickHandler>(clickTarget_.Get(), [&](PointerClickHandler& h) { h.OnPointerClick(e); });
        if (dragging_) ExecuteOn<EndDragHandler>(dragTarget_.Get(), [&](EndDragHandler& h) { h.OnEndDrag(e); });
        if (worldPressed_)
            ExecuteUp<PointerReleaseHandler>(worldPressed_.Get(),
                                             [](PointerReleaseHandler& h) { h.OnPointerRelease(); });
        // Cleared last, because the calls above read these targets.
        pressed_ = clickTarget_ = dragTarget_ = worldPressed_ = nullptr;
        dragging_ = false;
    }

    if (gfx && !(gfx->ScrollDelta() == Vec2{})) {
        e.ScrollDelta = gfx->ScrollDelta();
        ExecuteUp<ScrollHandler>(hit, [&](ScrollHandler& h) { h.OnScroll(e); });
    }
}

void EventSystem::ProcessKeys() {
    const Input& input = GetInput();
    if (input.GetKeyDown(Key::Tab)) Tab(input.GetKey(Key::LeftShift) || input.GetKey(Key::RightShift));
    constexpr std::pair<Key, MoveDirection> ARROWS[] = {{Key::Up, MoveDirection::Up},
                                                        {Key::Down, MoveDirection::Down},
                                                        {Key::Left, MoveDirection::Left},
                                                        {Key::Right, MoveDirection::Right}};
    for (auto [key, dir] : ARROWS)
        if (input.GetKeyDown(key)) Navigate(dir);
    // Read only now, since Tab and the arrows above may have changed the selection.
    GameObject* selected = selected_.Get();
    if (!selected || !selected->ActiveInHierarchy()) return;
    bool alt = input.GetKey(Key::LeftAlt) || input.GetKey(Key::RightAlt);  // Alt+Return is full screen
    if (!alt && (input.GetKeyDown(Key::Return) || input.GetKeyDown(Key::KeypadEnter) || input.GetKeyDown(Key::Space))) {
        BaseEventData e;
        ExecuteUp<SubmitHandler>(selected, [&](SubmitHandler& h) { h.OnSubmit(e); });
    }
    if (input.GetKeyDown(Key::Escape)) {
        BaseEventData e;
        // Handlers reached after one has set Used are passed over.
        ExecuteUp<CancelHandler>(selected, [&](CancelHandler& h) {
            if (!e.Used) h.OnCancel(e);
        });
    }
}

void EventSystem::Navigate(MoveDirection direction) {
    GameObject* selected = selected_.Get();
    // With nothing usable selected, an arrow key only picks a starting point and does not move
    // from it.
    if (!selected || !selected->ActiveInHierarchy()) {
        SelectFirst();
        return;
    }
    MoveEventData e;
    e.Direction = direction;
    ExecuteUp<MoveHandler>(selected, [&](MoveHandler& h) {
        if (!e.Used) h.OnMove(e);
    });
}

void EventSystem::Tab(bool backwards) {
    std::vector<Selectable*> order;
    for (Selectable* s : AllSelectables(GetRuntime()))
        if (&s->Object().GetScene() == &Object().GetScene() && s->IsInteractable() &&
            s->Navigation != NavigationMode::None)
            order.push_back(s);
    if (order.empty()) return;
    auto it = std::find_if(order.begin(), order.end(), [&](Selectable* s) { return &s->Object() == selected_.Get(); });
    size_t n = order.size();
    // Wraps at both ends. Stepping back adds n - 1 because the index is unsigned: with 4 entries,
    // going back from 0 gives (0 + 3) % 4 = 3. If the selection is not in the list, Tab starts at
    // the first entry, or at the last when going backwards.
    size_t next = it == order.end() ? (backwards ? n - 1 : 0)
                                    : (static_cast<size_t>(it - order.begin()) + (backwards ? n - 1 : 1)) % n;
    SetSelected(&order[next]->Object());
}

// Tests in local space, so the area follows the object's transform. A positive Radius makes it a
// circle and Size is ignored; otherwise Size is the full width and height, so 4 by 2 reaches 2 and
// 1 from Offset, edges included.
bool PointerArea::ContainsWorldPoint(Vec2 world) const {
    Vec3 local = GetTransform().InverseTransformPoint({world.X, world.Y, 0});
    Vec2 d{local.X - Offset.X, local.Y - Offset.Y};
    if (Radius > 0) return d.X * d.X + d.Y * d.Y <= Radius * Radius;
    return std::abs(d.X) <= Size.X * 0.5f && std::abs(d.Y) <= Size.Y * 0.5f;
}

}  // namespace engine
