#pragma once
// The launch arrow: shown when a spell is chosen, turned by dragging sideways (mouse
// or touch) or with the Left and Right keys, and released to cast (the pointer, or
// Space / Up). A row of dots shows where the spell will fly; its launch point sits at
// the end of the row. And the spell-choice buttons, by click, tap or number key.
#include "engine/handle.h"
#include "engine/input.h"
#include "engine/task.h"
#include "engine/ui/ui_events.h"
#include "minigames/hexblast/spells.h"
#include "views/view.h"

#include <vector>

namespace engine {
class RectTransform;
class Toggle;
}  // namespace engine

namespace Larkspur::Moonhollow::Minigames::Hexblast {

class SpellPositionArrow : public View {
public:
    static constexpr float CAST_DELAY = 0.2f;
    // The arrow turns this far either way from upright, degrees.
    static constexpr float MAX_TURN = 80.0f;
    // Degrees per second while Left or Right is held.
    static constexpr float KEY_TURN_SPEED = 90.0f;

    engine::Handle<engine::GameObject> LaunchArrow;
    std::vector<engine::Handle<Spell>> spellIcons;
    // The aiming dots, laid out from the arrow's foot to the launch point.
    std::vector<engine::Handle<engine::RectTransform>> dots;
    float reach = 260.0f;  // from the foot to the launch point, in canvas units
    bool canCastSpell = false;

    SpellPositionArrow();
    void Show() override;
    engine::Task ShowWithDelay(float delay);
    // The launch point as a world point, seen through the main camera.
    engine::Vec3 LaunchPointInWorld() const;
    bool IsShown() const { return shown_; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void HideArrow();
    void Turn(float degrees);
    void LayOut();
    // Over a control or a pick-up: that press is not an aim.
    bool PressIsForSomethingElse() const;

    bool shown_ = false;
    bool aiming_ = false;  // the pointer went down for the arrow, not for a control
};

// One spell-choice button (on a toggle of the spells' group).
class ChooseSpellButton : public engine::Component, public engine::PointerClickHandler, public engine::SubmitHandler {
public:
    SpellsEnum spell = SpellsEnum::None;
    engine::Key key = engine::Key::Unknown;  // a keyboard shortcut

    void Choose();
    void OnPointerClick(engine::PointerEventData& e) override;
    void OnSubmit(engine::BaseEventData& e) override;

protected:
    void OnUpdate() override;
};

}  // namespace Larkspur::Moonhollow::Minigames::Hexblast
