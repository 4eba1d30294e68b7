/*
 * Turns a chosen spell into an aimed cast. A button stores its spell in the manager's static
 * ActiveSpell and raises the choose event; the arrow then shows the matching icon, stands upright
 * and opens casting after a short delay. Each frame it turns pointer and key input into a limited
 * turn or a cast event, and the manager asks it for the launch point and rotation. The cast and
 * deselect events both hide the arrow and close casting.
 */
#include "minigames/hexblast/spell_position_arrow.h"

#include "engine/fields.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "minigames/hexblast/hexblast_events.h"
#include "minigames/hexblast/hexblast_manager.h"

#include <algorithm>
#include <cmath>

namespace Larkspur::Moonhollow::Minigames::Hexblast {

namespace {
const auto ARROW = engine::RegisterComponent<SpellPositionArrow>("SpellPositionArrow")
                       .Field("LaunchArrow", &SpellPositionArrow::LaunchArrow)
                       .Field("spellIcons", &SpellPositionArrow::spellIcons)
                       .Field("dots", &SpellPositionArrow::dots)
                       .Field("reach", &SpellPositionArrow::reach);
const auto BUTTON = engine::RegisterComponent<ChooseSpellButton>("ChooseSpellButton")
                        .Field("spell", &ChooseSpellButton::spell)
                        .Field("key", &ChooseSpellButton::key);
}  // namespace

SpellPositionArrow::SpellPositionArrow() {
    Subscribe(HexblastEvents::OnChooseSpell, this, 0, [this] { Show(); });
    Subscribe(HexblastEvents::OnCastSpell, this, &SpellPositionArrow::HideArrow);
    Subscribe(HexblastEvents::OnDeselectSpell, this, &SpellPositionArrow::HideArrow);
}

void SpellPositionArrow::OnStart() { HideArrow(); }

void SpellPositionArrow::Show() {
    View::Show();
    shown_ = true;
    auto* manager = HexblastManager::Instance();
    if (manager && manager->GetActiveSpell()) {
        SpellsEnum active = HexblastManager::ActiveSpell;
        engine::log::Info(std::string("Showing launch arrow with spell ") + std::string(Name(active)));
        for (auto& icon : spellIcons)
            if (icon) icon->Object().SetActive(icon->type == active);
    }
    // Drops a delay still running from an earlier Show, which could otherwise open casting before
    // this one's 0.2 seconds are over.
    StopAllTasks();
    StartTask(ShowWithDelay(CAST_DELAY));
}

// Only casting waits for the delay. Turning depends on shown_ alone, so the player can already
// aim, but a release during the wait casts nothing.
engine::Task SpellPositionArrow::ShowWithDelay(float delay) {
    GetTransform().SetLocalRotation(0);
    LayOut();
    co_await engine::WaitSeconds(delay);
    canCastSpell = true;
}

void SpellPositionArrow::HideArrow() {
    View::Hide();
    shown_ = false;
    canCastSpell = false;
    // A delay still under way would otherwise set canCastSpell after the arrow has gone.
    StopAllTasks();
}

void SpellPositionArrow::OnUpdate() {
    const engine::Input& input = GetInput();
    if (input.PointerDown()) {  // a frame in which the button went down is skipped as a whole
        // Decided once, at the press, and kept for the whole drag: a press that began on a control
        // neither turns the arrow nor casts, even if the pointer then slides off it.
        aiming_ = !PressIsForSomethingElse();
        return;
    }
    if (input.PointerHeld()) {
        if (aiming_ && shown_) {
            // Positive rotation is anticlockwise, so a positive axis turns the arrow clockwise; an
            // axis value of 3 turns it by 3 degrees.
            float axis = input.GetAxis("Mouse X");
            if (axis > 0)
                Turn(-std::fabs(axis));
            else if (axis < 0)
                Turn(std::fabs(axis));
        }
    } else if (input.PointerUp() && aiming_ && canCastSpell) {
        aiming_ = false;
        // Closed before the event goes out, so casting is already shut while the handlers run.
        canCastSpell = false;
        HexblastEvents::CastSpell();
        return;
    }
    if (!shown_) return;
    float dt = GetTime().DeltaTime();
    // Scaled by the frame time to turn evenly at any frame rate: a frame of 0.02 seconds gives 1.8
    // degrees.
    if (input.GetKey(engine::Key::Left)) Turn(KEY_TURN_SPEED * dt);
    if (input.GetKey(engine::Key::Right)) Turn(-KEY_TURN_SPEED * dt);
    if ((input.GetKeyUp(engine::Key::Space) || input.GetKeyUp(engine::Key::Up)) && canCastSpell) {
        canCastSpell = false;
        HexblastEvents::CastSpell();
    }
}

void SpellPositionArrow::Turn(float degrees) {
    // The limit applies to the resulting angle, not to the step: at 75 degrees, a turn of 10 stops
    // at 80. Drags and keys both pass through here, so neither can get past it.
    float r = std::clamp(GetTransform().LocalRotation() + degrees, -MAX_TURN, MAX_TURN);
    GetTransform().SetLocalRotation(r);
    LayOut();
}

void SpellPositionArrow::LayOut() {
    float r = GetTransform().LocalRotation() * engine::DEG_TO_RAD;
    engine::Vec2 direction{-std::sin(r), std::cos(r)};  // up, turned anticlockwise by r
    // Dividing by count + 1 leaves the last step for the launch point. With 4 dots and a reach of
    // 260, the dots sit at 52, 104, 156 and 208, and the tip at 260.
    const float count = float(dots.size());
    for (std::size_t i = 0; i < dots.size(); ++i)
        if (dots[i]) dots[i]->AnchoredPosition = direction * (reach * float(i + 1) / (count + 1.0f));
    if (LaunchArrow)
        if (auto* tip = LaunchArrow->GetComponent<engine::RectTransform>()) tip->AnchoredPosition = direction * reach;
}

// The tip is laid out on the canvas but the spell flies in the world, so the centre of its screen
// rectangle is converted through the camera, with z set to 0. Lacking the tip's rectangle or a
// camera, it falls back to LaunchArrow's own position, and lacking LaunchArrow, to this object's.
engine::Vec3 SpellPositionArrow::LaunchPointInWorld() const {
    if (!LaunchArrow) return GetTransform().Position();
    auto* tip = LaunchArrow->GetComponent<engine::RectTransform>();
    auto* camera = engine::Camera::Main(GetRuntime());
    if (!tip || !camera) return LaunchArrow->GetTransform().Position();
    engine::Rect r = tip->ScreenRect();
    engine::Vec2 world = camera->ScreenToWorld({r.X + r.W * 0.5f, r.Y + r.H * 0.5f});
    return {world.X, world.Y, 0};
}

bool SpellPositionArrow::PressIsForSomethingElse() const {
    auto* events = engine::EventSystem::Current(GetRuntime());
    if (!events) return false;
    auto* gfx = engine::Graphics::For(GetRuntime());
    engine::Vec2 at = gfx ? gfx->InputToPixels(GetInput().PointerPosition()) : GetInput().PointerPosition();
    // A canvas hit counts only if it, or a parent, is selectable, so a press on a plain panel can
    // still aim. In the world, whatever the ray hits claims the press.
    if (engine::GameObject* hit = events->Raycast(at))
        if (hit->GetComponentInParent<engine::Selectable>()) return true;
    return events->RaycastWorld(at) != nullptr;
}

// ---------------------------------------------------------------------------

void ChooseSpellButton::Choose() {
    if (HexblastManager::ActiveSpell != SpellsEnum::None) {
        // A second click, on this button or another, puts the chosen spell away.
        HexblastEvents::DeselectSpell();
        if (auto* toggle = GetComponent<engine::Toggle>(); toggle && toggle->Group)
            toggle->Group->SetAllTogglesOff(false);
        return;
    }
    // Stored before the event is raised, because Show reads ActiveSpell to pick the icon.
    HexblastManager::ActiveSpell = spell;
    HexblastEvents::ChooseSpell();
}

void ChooseSpellButton::OnPointerClick(engine::PointerEventData&) {
    Choose();
    // Keys (Space) belong to the arrow now, not to a selected button.
    if (auto* events = engine::EventSystem::Current(GetRuntime())) events->SetSelected(nullptr);
}

void ChooseSpellButton::OnSubmit(engine::BaseEventData&) { Choose(); }

void ChooseSpellButton::OnUpdate() {
    // A key of Unknown, the default, means the button has no shortcut.
    if (key == engine::Key::Unknown || !GetInput().GetKeyUp(key)) return;
    if (auto* toggle = GetComponent<engine::Toggle>()) toggle->Press();
    Choose();
}

}  // namespace Larkspur::Moonhollow::Minigames::Hexblast
