#pragma once
// The spell defence's controller: the chosen spell, mana, casting and restarting.
// The chosen spell and mana are class-wide, so that the spell buttons, the arrow and
// the pick-ups reach them without a manager at hand.
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/template.h"
#include "events/singleton.h"
#include "minigames/hexblast/spells.h"

namespace engine {
class GameObject;
class Runtime;
class ToggleGroup;
}  // namespace engine

namespace Larkspur::Moonhollow::Minigames::Hexblast {

class SpellPositionArrow;

class HexblastManager : public Utils::Singleton<HexblastManager> {
public:
    static constexpr int SPELL_COST = 2;
    static constexpr int MAX_MANA = 20;

    HexblastManager();

    engine::Handle<SpellPositionArrow> spellPositionArrow;
    engine::Template incendia, frigidia, fumen;
    engine::Template negateHit;
    engine::Handle<engine::ToggleGroup> SpellsToggle;

    static inline SpellsEnum ActiveSpell = SpellsEnum::None;
    static inline int MaxMana = MAX_MANA;
    static inline int Mana = MAX_MANA;

    // The template of the chosen spell; null (and an error logged) when none maps.
    const engine::Template* GetActiveSpell() const;
    static void ResetActiveSpell() { ActiveSpell = SpellsEnum::None; }
    void CastSpell();
    void LaunchSpell();
    void DrainMana();
    void Restart();
    static void RestoreMana(int amount);
    static void SpawnNegateHit(engine::Vec3 position);
    // Places a copy of `tpl` at `position`, turned by `rotation`; null without a template.
    static engine::GameObject* PlaceCopy(engine::Runtime& runtime, const engine::Template& tpl, engine::Vec3 position,
                                         float rotation = 0);

    // Class-wide values as at the start of a run (tests run many in one process).
    static void ResetForNewRun();

protected:
    void OnCreate() override;
    // The minigame may be played again in the same run: its scene comes back.
    bool ReachableAfterUnload() const override { return true; }

private:
    void SwitchTogglesOff();
};

}  // namespace Larkspur::Moonhollow::Minigames::Hexblast
