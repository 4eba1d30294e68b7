#pragma once
// Controls: things the pointer and the keyboard can select and use.
#include "engine/component.h"
#include "engine/event.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/ui/ui_events.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Graphic;
class RectTransform;
class ToggleGroup;

enum class NavigationMode : int { Automatic, None, Explicit };

// The base of every control: interactable flag, colour feedback on its target
// graphic (normal, highlighted under the pointer, pressed, selected, disabled)
// and keyboard navigation to its neighbours.
class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler,
                   public MoveHandler {
public:
    bool Interactable = true;
    Handle<Graphic> TargetGraphic;  // none: the Graphic on the same object
    Color NormalColor{1, 1, 1, 1};
    Color HighlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color PressedColor{0.78f, 0.78f, 0.78f, 1};
    Color SelectedColor{0.96f, 0.96f, 0.96f, 1};
    Color DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // Pictures swapped in on an image target per state (empty: keep the
    // image's own). A tint can only darken; a brighter or outlined picture is
    // how a selected or highlighted element stands out.
    std::string HighlightedSprite, PressedSprite, SelectedSprite, DisabledSprite;
    NavigationMode Navigation = NavigationMode::Automatic;
    Handle<GameObject> SelectOnUp, SelectOnDown, SelectOnLeft, SelectOnRight;  // Explicit mode

    // Interactable and inside groups that allow interaction.
    bool IsInteractable() const;
    bool IsHighlighted() const { return hovered_; }
    bool IsPressed() const { return pressed_; }
    bool IsSelected() const { return selected_; }
    // Makes this the selected element of the current input-selection system.
    void Select();

    // The neighbour in a direction, by geometry (Automatic) or as set (Explicit).
    Selectable* FindSelectable(MoveDirection direction) const;

    void OnPointerEnter(PointerEventData&) override { hovered_ = true; }
    void OnPointerExit(PointerEventData&) override { hovered_ = false; }
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData&) override { pressed_ = false; }
    void OnSelect(BaseEventData&) override { selected_ = true; }
    void OnDeselect(BaseEventData&) override { selected_ = false; }
    void OnMove(MoveEventData& e) override;

protected:
    void OnDisable() override;
    void OnLateUpdate() override;
    Graphic* Target() const;

private:
    void SwapSprite(Graphic& g, const std::string& stateSprite);

    bool hovered_ = false;
    bool pressed_ = false;
    bool selected_ = false;
    std::optional<std::string> normalSprite_;  // the image's own picture, once a swap happened
};

class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    Event<> OnClick;

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    // What a click does, for code and tests.
    void Press();
};

class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    Handle<ToggleGroup> Group;
    Handle<Graphic> Checkmark;  // shown only while on
    Event<bool> OnValueChanged;

    bool IsOn() const { return isOn_; }
    // Changes the value; listeners hear of a change, not of a value set again.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void Press();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowCheckmark();
    void UseGroup(ToggleGroup* group);
    bool isOn_ = false;
    ToggleGroup* registeredWith_ = nullptr;
};

// At most one toggle on at a time among its members; with AllowSwitchOff false,
// clicking the one that is on leaves it on.
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff = false;

    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    void SetAllTogglesOff(bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    const std::vector<Toggle*>& Toggles() const { return toggles_; }

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);

private:
    std::vector<Toggle*> toggles_;
};

enum class SliderDirection : int { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between MinValue and MaxValue, set by dragging along the slider's
// rectangle or with the arrow keys along its direction (a tenth of the range per
// press, or 1 with whole numbers).
class Slider : public Selectable, public DragHandler, public BeginDragHandler {
public:
    float MinValue = 0.0f;
    float MaxValue = 1.0f;
    bool WholeNumbers = false;
    SliderDirection Direction = SliderDirection::LeftToRight;
    Handle<RectTransform> FillRect;    // stretched from the start to the value
    Handle<RectTransform> HandleRect;  // placed at the value
    Event<float> OnValueChanged;

    float Value() const { return value_; }
    // Clamps (and rounds with whole numbers); listeners hear only of a change.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // Scene files set the value before the range may be known; it is clamped on creation.
    void SetStoredValue(float v) { value_ = v; }
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    float StepSize() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnMove(MoveEventData& e) override;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void Set(float v, bool notify);
    void SetFromPointer(Vec2 screen);
    void UpdateVisuals();
    bool Horizontal() const {
        return Direction == SliderDirection::LeftToRight || Direction == SliderDirection::RightToLeft;
    }
    bool Reversed() const {
        return Direction == SliderDirection::RightToLeft || Direction == SliderDirection::TopToBottom;
    }
    float value_ = 0.0f;
};

}  // namespace engine
