/*
 * Gives buttons, toggles and sliders their state, look and reaction to input. Events set flags or
 * change a value, and Selectable::OnLateUpdate turns the flags into a tint and a sprite, so the
 * look follows without being set at each change. Toggle and Slider call that base method before
 * their own update. A toggle and its group call each other, so the order in which state is written
 * matters there. Results go out through OnClick and OnValueChanged.
 */
#include "engine/ui/selectable.h"

#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

// --- Selectable ----------------------------------------------------------------

bool Selectable::IsInteractable() const { return Interactable && GroupStateOf(Object()).Interactable; }

void Selectable::Select() {
    if (EventSystem* es = EventSystem::Current(GetRuntime())) es->SetSelected(&Object());
}

Graphic* Selectable::Target() const { return TargetGraphic ? TargetGraphic.Get() : GetComponent<Graphic>(); }

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

// Clears the pointer state and puts the normal look back directly instead of leaving it to the
// next OnLateUpdate.
void Selectable::OnDisable() {
    hovered_ = pressed_ = false;
    if (Graphic* g = Target()) {
        g->TransitionTint = NormalColor;
        SwapSprite(*g, {});
    }
}

// The order of the tests is the priority: a control that is pressed, selected and hovered shows
// the pressed look, and one that is not interactable shows none of the three.
void Selectable::OnLateUpdate() {
    Graphic* g = Target();
    if (!g) return;
    if (!IsInteractable()) {
        g->TransitionTint = DisabledColor;
        SwapSprite(*g, DisabledSprite);
    } else if (pressed_) {
        g->TransitionTint = PressedColor;
        SwapSprite(*g, PressedSprite);
    } else if (selected_) {
        g->TransitionTint = SelectedColor;
        SwapSprite(*g, SelectedSprite);
    } else if (hovered_) {
        g->TransitionTint = HighlightedColor;
        SwapSprite(*g, HighlightedSprite);
    } else {
        g->TransitionTint = NormalColor;
        SwapSprite(*g, {});
    }
}

// An empty stateSprite asks for the normal sprite. That one is remembered at the first real swap;
// from then on a Sprite set on the image from elsewhere is replaced at the next update.
void Selectable::SwapSprite(Graphic& g, const std::string& stateSprite) {
    if (!g.IsA<Image>()) return;
    auto* image = static_cast<Image*>(&g);
    if (!normalSprite_) {
        if (stateSprite.empty()) return;  // nothing swapped yet: the image keeps whatever it shows
        normalSprite_ = image->Sprite;
    }
    const std::string& wanted = stateSprite.empty() ? *normalSprite_ : stateSprite;
    if (image->Sprite != wanted) image->SetSprite(wanted);
}

void Selectable::OnMove(MoveEventData& e) {
    if (Selectable* next = FindSelectable(e.Direction)) {
        next->Select();
        e.Used = true;
    }
}

Selectable* Selectable::FindSelectable(MoveDirection direction) const {
    if (Navigation == NavigationMode::None) return nullptr;
    // Explicit links are followed as they are set: an empty one gives null without a search by
    // position, and the target is not tested for being interactable.
    if (Navigation == NavigationMode::Explicit) {
        const Handle<GameObject>* h = direction == MoveDirection::Up     ? &SelectOnUp
                                      : direction == MoveDirection::Down ? &SelectOnDown
                                      : direction == MoveDirection::Left ? &SelectOnLeft
                                                                         : &SelectOnRight;
        return *h ? (*h)->GetComponent<Selectable>() : nullptr;
    }
    auto* own = GetComponent<RectTransform>();
    if (!own) return nullptr;
    // Screen space: y grows downwards.
    Vec2 dir = direction == MoveDirection::Up     ? Vec2{0, -1}
               : direction == MoveDirection::Down ? Vec2{0, 1}
               : direction == MoveDirection::Left ? Vec2{-1, 0}
                                                  : Vec2{1, 0};
    Rect r = own->ScreenRect();
    // From the edge facing the direction, so that neighbours in a row or column win.
    Vec2 from{r.X + r.W * 0.5f + dir.X * r.W * 0.5f, r.Y + r.H * 0.5f + dir.Y * r.H * 0.5f};
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* s : AllSelectables(GetRuntime())) {
        if (s == this || !s->IsInteractable() || s->Navigation == NavigationMode::None) continue;
        if (&s->Object().GetScene() != &Object().GetScene()) continue;  // one menu at a time
        auto* rt = s->GetComponent<RectTransform>();
        if (!rt) continue;
        Rect o = rt->ScreenRect();
        Vec2 to = Vec2{o.X + o.W * 0.5f, o.Y + o.H * 0.5f} - from;
        float along = to.X * dir.X + to.Y * dir.Y;
        // Drops targets behind or level with the edge. This also excludes a distance of zero, by
        // which the score would divide.
        if (along <= 0) continue;
        // Dividing by the squared distance favours what is near and straight ahead: 100 away in
        // line scores 0.01, while 200 away in line, or 100 ahead and 100 to the side, scores
        // 0.005. On a tie the first one found stays.
        float score = along / (to.X * to.X + to.Y * to.Y);
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

// --- Button --------------------------------------------------------------------

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) OnClick.Raise();
}

// The event is marked as used even when Press does nothing, so a button that is not interactable
// uses up the click too.
void Button::OnPointerClick(PointerEventData& e) {
    Press();
    e.Used = true;
}

void Button::OnSubmit(BaseEventData& e) {
    Press();
    e.Used = true;
}

// --- Toggle --------------------------------------------------------------------

void Toggle::OnCreate() { ShowCheckmark(); }

void Toggle::OnEnable() { UseGroup(Group.Get()); }

// The group keeps bare pointers, so a disabled toggle has to be taken off its list.
void Toggle::OnDisable() {
    Selectable::OnDisable();
    UseGroup(nullptr);
}

// Keeps registeredWith_ and the group's list in step; the early return makes repeated calls from
// OnLateUpdate cheap. A toggle that is already on when it joins turns the others off without
// events, so the last to join wins.
void Toggle::UseGroup(ToggleGroup* group) {
    if (registeredWith_ == group) return;
    if (registeredWith_) registeredWith_->Unregister(*this);
    registeredWith_ = group;
    if (group) {
        group->Register(*this);
        if (isOn_) group->NotifyToggleOn(*this, false);
    }
}

void Toggle::OnLateUpdate() {
    Selectable::OnLateUpdate();
    UseGroup(Group.Get());  // the group may be set after the toggle was enabled
}

void Toggle::Set(bool on, bool notify) {
    // Joins a group assigned since the last update, so that its rules already apply to this
    // change.
    if (IsActiveAndEnabled()) UseGroup(Group.Get());
    if (on == isOn_) return;
    bool before = isOn_;
    // Written before the group is asked. When B turns on, the group calls Set(false) on A; A then
    // finds B on through AnyTogglesOn and stays off instead of switching itself back.
    isOn_ = on;
    if (ToggleGroup* g = registeredWith_; g && g->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // A group that may not be empty keeps its last toggle on.
        if (isOn_ || (!g->AnyTogglesOn() && !g->AllowSwitchOff)) {
            // Turning off the last toggle ends here: the flag goes back to true, equals its
            // earlier value, and no event is raised below.
            isOn_ = true;
            g->NotifyToggleOn(*this, notify);
        }
    }
    ShowCheckmark();
    if (notify && isOn_ != before) OnValueChanged.Raise(isOn_);
}

void Toggle::ShowCheckmark() {
    if (Graphic* c = Checkmark.Get()) c->SetEnabled(isOn_);
}

void Toggle::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    Press();
    e.Used = true;
}

void Toggle::OnSubmit(BaseEventData& e) {
    Press();
    e.Used = true;
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), &toggle), toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // Loops over a copy, because Set may call UseGroup and run listeners, and either can change
    // toggles_ during the loop.
    for (Toggle* t : std::vector<Toggle*>(toggles_))
        if (t != &toggle && t->IsOn()) t->Set(false, sendCallback);
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool allow = AllowSwitchOff;
    // Lifted for the loop, as the last toggle would otherwise turn itself back on; the old setting
    // returns afterwards.
    AllowSwitchOff = true;
    for (Toggle* t : std::vector<Toggle*>(toggles_)) t->Set(false, sendCallback);
    AllowSwitchOff = allow;
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_)
        if (t->IsOn()) on.push_back(t);
    return on;
}

// --- Slider --------------------------------------------------------------------

void Slider::OnCreate() { Set(value_, false); }

// Used by the arrow keys: with limits 0 and 5 a step is 0.5, or 1 for whole numbers.
float Slider::StepSize() const { return WholeNumbers ? 1.0f : (MaxValue - MinValue) * 0.1f; }

float Slider::NormalizedValue() const {
    // Equal or swapped limits give 0 and so never divide by zero.
    return MaxValue > MinValue ? (value_ - MinValue) / (MaxValue - MinValue) : 0.0f;
}

void Slider::SetNormalizedValue(float t) { SetValue(MinValue + (MaxValue - MinValue) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::Set(float v, bool notify) {
    // Sorted first, since std::clamp is undefined when its lower bound is above the upper.
    float lo = std::min(MinValue, MaxValue), hi = std::max(MinValue, MaxValue);
    v = std::clamp(v, lo, hi);
    if (WholeNumbers) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    // Runs even when the value is the same, because the limits may have changed and with them the
    // handle's place.
    UpdateVisuals();
    if (notify && changed) OnValueChanged.Raise(value_);
}

// Only anchors are written, so sizes and offsets set on the fill and the handle are kept. t is the
// share of the range, a the same point counted from the left or bottom. Right to left at t = 0.3,
// the handle stands at 0.7 and the fill covers 0.7 to 1.
void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    float a = Reversed() ? 1.0f - t : t;
    if (RectTransform* fill = FillRect.Get()) {
        if (Direction == SliderDirection::LeftToRight)
            fill->AnchorMin = {0, 0}, fill->AnchorMax = {t, 1};
        else if (Direction == SliderDirection::RightToLeft)
            fill->AnchorMin = {1 - t, 0}, fill->AnchorMax = {1, 1};
        else if (Direction == SliderDirection::BottomToTop)
            fill->AnchorMin = {0, 0}, fill->AnchorMax = {1, t};
        else
            fill->AnchorMin = {0, 1 - t}, fill->AnchorMax = {1, 1};
    }
    if (RectTransform* handle = HandleRect.Get()) {
        if (Horizontal())
            handle->AnchorMin = {a, 0}, handle->AnchorMax = {a, 1};
        else
            handle->AnchorMin = {0, a}, handle->AnchorMax = {1, a};
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    // The area the fill or the handle moves in; else the slider itself.
    RectTransform* track = nullptr;
    if (RectTransform* f = FillRect.Get()) track = f->ParentRectTransform();
    if (!track)
        if (RectTransform* h = HandleRect.Get()) track = h->ParentRectTransform();
    if (!track) track = GetComponent<RectTransform>();
    if (!track) return;
    Rect r = track->ScreenRect();
    // Counts from the left, or up from the lower edge since screen y grows downwards. A pointer at
    // 150 on a track from 100 to 300 gives 0.25, turned into 0.75 when reversed. A track without
    // extent gives 0.
    float t = Horizontal() ? (r.W > 0 ? (screen.X - r.X) / r.W : 0) : (r.H > 0 ? (r.Bottom() - screen.Y) / r.H : 0);
    t = std::clamp(t, 0.0f, 1.0f);
    if (Reversed()) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.Position);
}

void Slider::OnBeginDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.Position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.Position);
}

// Moves along the slider's axis change the value and are used up, even at a limit; the others go
// on to navigation. When reversed the sign flips, so that Right still moves the handle right while
// the value falls.
void Slider::OnMove(MoveEventData& e) {
    if (!IsInteractable()) return Selectable::OnMove(e);
    bool along = Horizontal() ? (e.Direction == MoveDirection::Left || e.Direction == MoveDirection::Right)
                              : (e.Direction == MoveDirection::Up || e.Direction == MoveDirection::Down);
    if (!along) return Selectable::OnMove(e);
    bool increase = e.Direction == MoveDirection::Right || e.Direction == MoveDirection::Up;
    if (Reversed()) increase = !increase;
    SetValue(value_ + (increase ? StepSize() : -StepSize()));
    e.Used = true;
}

void Slider::OnLateUpdate() {
    Selectable::OnLateUpdate();
    // Limits, direction and the linked rectangles can change without a call to Set, so the anchors
    // are refreshed here as well.
    UpdateVisuals();
}

}  // namespace engine
