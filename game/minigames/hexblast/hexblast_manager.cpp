/*
 * Carries out a cast and keeps the round's mana. The cast event launches a copy of the chosen
 * spell's template from the arrow, takes the cost and clears the choice; with no mana left it
 * raises game over instead. Restart removes the comets and refills the mana. The chosen spell and
 * the mana are static, shared with the arrow and the spell buttons, while the templates and the
 * toggle group belong to the instance.
 */
#include "minigames/hexblast/hexblast_manager.h"

#include "engine/fields.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "minigames/hexblast/comets.h"
#include "minigames/hexblast/hexblast_events.h"
#include "minigames/hexblast/spell_position_arrow.h"

#include <algorithm>

namespace Larkspur::Moonhollow::Minigames::Hexblast {

namespace {
const auto REGISTERED = Utils::Singleton<HexblastManager>::RegisterFields(
    engine::RegisterComponent<HexblastManager>("HexblastManager")
        .Field("SpellPositionArrow", &HexblastManager::spellPositionArrow)
        .Field("incendia", &HexblastManager::incendia)
        .Field("frigidia", &HexblastManager::frigidia)
        .Field("fumen", &HexblastManager::fumen)
        .Field("negateHit", &HexblastManager::negateHit)
        .Field("SpellsToggle", &HexblastManager::SpellsToggle));
}  // namespace

engine::GameObject* HexblastManager::PlaceCopy(engine::Runtime& runtime, const engine::Template& tpl,
                                               engine::Vec3 position, float rotation) {
    if (!tpl) return nullptr;
    engine::GameObject* copy = runtime.Instantiate(tpl);
    if (!copy) return nullptr;
    copy->GetTransform().SetPosition(position);
    copy->GetTransform().SetRotation(rotation);
    return copy;
}

void HexblastManager::ResetForNewRun() {
    ActiveSpell = SpellsEnum::None;
    MaxMana = MAX_MANA;
    Mana = MAX_MANA;
}

void HexblastManager::OnCreate() {
    // The static values outlive the instance, so a newly created manager has to set them again.
    Singleton::OnCreate();
    // Each play begins with full mana and no spell chosen, also the second play of a
    // run after a game over left 0 mana behind (the bar reads Mana when it starts).
    Mana = MaxMana;
    ActiveSpell = SpellsEnum::None;
}

HexblastManager::HexblastManager() {
    Subscribe(HexblastEvents::OnDeselectSpell, this, 0, [] { ResetActiveSpell(); });
    Subscribe(HexblastEvents::OnCastSpell, this, &HexblastManager::CastSpell);
    Subscribe(HexblastEvents::OnRestart, this, &HexblastManager::Restart);
}

const engine::Template* HexblastManager::GetActiveSpell() const {
    switch (ActiveSpell) {
    case SpellsEnum::Incendia:
        return &incendia;
    case SpellsEnum::Frigidia:
        return &frigidia;
    case SpellsEnum::Fumen:
        return &fumen;
    default:
        engine::log::Error("Can't map active spell.");
        return nullptr;
    }
}

void HexblastManager::CastSpell() {
    // With nothing chosen, a cast event costs no mana and cannot end the game, even at 0 mana.
    if (ActiveSpell == SpellsEnum::None) return;
    // Tested against 0, not against the cost, so a last single point still buys a spell. From 20
    // mana without pick-ups, ten casts reach 0 and the eleventh attempt ends the game.
    if (Mana <= 0) {
        HexblastEvents::GameOver();
        return;
    }
    engine::log::Info("Casting a spell.");
    // Must come before ResetActiveSpell below, because it looks up the template through
    // ActiveSpell.
    LaunchSpell();
    DrainMana();
    engine::log::Info("Drained mana.");
    SwitchTogglesOff();
    ResetActiveSpell();
    engine::log::Info("Reset active spell.");
}

void HexblastManager::LaunchSpell() {
    const engine::Template* spell = GetActiveSpell();
    // Checks the pointer, then the template itself: a chosen spell whose template field was left
    // empty places nothing.
    if (!spell || !*spell) return;
    engine::Vec3 at{};
    float rotation = 0;
    // Without an arrow the copy is placed at the world origin, unturned.
    if (spellPositionArrow) {
        at = spellPositionArrow->LaunchPointInWorld();
        rotation = spellPositionArrow->GetTransform().Rotation();
    }
    PlaceCopy(GetRuntime(), *spell, at, rotation);
}

void HexblastManager::DrainMana() {
    // The bar never hears of less than nothing: a cast with 1 mana left ends at 0.
    Mana = std::max(Mana - SPELL_COST, 0);
    HexblastEvents::UpdateMana(Mana);
}

void HexblastManager::RestoreMana(int amount) {
    // Capped at the maximum: restoring 5 at 18 mana gives 20, not 23.
    Mana = std::min(Mana + amount, MaxMana);
    HexblastEvents::UpdateMana(Mana);
}

void HexblastManager::SpawnNegateHit(engine::Vec3 position) {
    auto* manager = Instance();
    if (!manager) return;
    PlaceCopy(manager->GetRuntime(), manager->negateHit, position);
}

void HexblastManager::Restart() {
    for (Comet* comet : GetRuntime().Scenes().FindAllActive<Comet>()) {
        // Comets already on their way out may still be found, and are not destroyed a second time.
        if (comet->Object().IsDestroying()) continue;
        engine::log::Info("Destroying comet.");
        comet->Object().Destroy();
    }
    Mana = MaxMana;
    SwitchTogglesOff();
    ResetActiveSpell();
    // Setting the static value tells nobody, so the refilled amount is also sent out as an event.
    HexblastEvents::UpdateMana(Mana);
}

void HexblastManager::SwitchTogglesOff() {
    if (SpellsToggle) SpellsToggle->SetAllTogglesOff(true);
}

}  // namespace Larkspur::Moonhollow::Minigames::Hexblast
