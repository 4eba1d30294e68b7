#include "qa_hexblast.h"
#include "record.h"

#include "engine/input.h"
#include "engine/physics.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "minigames/hexblast/comets.h"
#include "minigames/hexblast/field_pieces.h"
#include "minigames/hexblast/hexblast_game_over.h"
#include "minigames/hexblast/hexblast_manager.h"
#include "minigames/hexblast/spell_position_arrow.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Larkspur::Moonhollow::Play {

namespace {

using Minigames::Comet;
using namespace Minigames::Hexblast;

constexpr float SPELL_SPEED = 9.0f;     // as the shipped spell templates fly
constexpr float AIM_TOLERANCE = 1.5f;   // degrees
constexpr double CONTINUE_RETRY = 1.0;  // seconds before pressing Continue again

engine::Key KeyFor(SpellsEnum spell) {
    switch (spell) {
    case SpellsEnum::Incendia:
        return engine::Key::Digit1;
    case SpellsEnum::Frigidia:
        return engine::Key::Digit2;
    case SpellsEnum::Fumen:
        return engine::Key::Digit3;
    default:
        return engine::Key::Unknown;
    }
}

// Comets above this are not in sight yet.
constexpr float SKY_TOP = 4.5f;

// The comet in sight nearest to `from` that is still above it, or null.
Comet* NearestComet(engine::Runtime& runtime, engine::Vec2 from) {
    Comet* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (Comet* c : runtime.Scenes().FindAllActive<Comet>()) {
        engine::Vec2 p = c->GetTransform().Position().XY();
        if (p.Y < from.Y + 1.0f || p.Y > SKY_TOP) continue;
        float d = (p - from).Length();
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

// The arrow's turn that sends a spell from `from` to meet the comet on its way.
float AimAt(const Comet& comet, engine::Vec2 from) {
    engine::Vec2 p = comet.GetTransform().Position().XY();
    engine::Vec2 v = comet.rb ? comet.rb->Velocity() : engine::Vec2{};
    for (int i = 0; i < 3; ++i) {  // where it will be once the spell gets there
        float t = (p - from).Length() / SPELL_SPEED;
        p = comet.GetTransform().Position().XY() + v * t;
    }
    engine::Vec2 d = p - from;
    return -std::atan2(d.X, d.Y) * engine::RAD_TO_DEG;
}

}  // namespace

void HexblastPlayer::ReleaseKeys(engine::ScriptedInput& input) {
    if (holdingLeft_) input.Release(engine::Key::Left);
    if (holdingRight_) input.Release(engine::Key::Right);
    holdingLeft_ = holdingRight_ = false;
}

bool HexblastPlayer::Act(engine::Runtime& runtime, engine::ScriptedInput& input, double now) {
    auto* active = runtime.Scenes().ActiveScene();
    if (!active || active->Name() != "Hexblast") {
        reported_ = false;
        shotTaken_ = false;
        return false;
    }
    auto* endScreen = runtime.Scenes().FindFirstActive<GameOver>();
    auto* arrow = runtime.Scenes().FindFirstActive<SpellPositionArrow>();
    if (!endScreen || !arrow) return true;  // still loading

    if (endScreen->IsShown()) {
        ReleaseKeys(input);
        if (!shotTaken_) {
            shot_("hexblast-end");
            shotTaken_ = true;
            return true;
        }
        // Spells still in flight may yet score: wait for them, so the score printed
        // is the one the story is handed on Continue.
        for (Spell* s : runtime.Scenes().FindAllActive<Spell>())
            if (s->Object().CompareTag(Spell::TAG)) return true;
        if (!reported_) {
            auto* score = runtime.Scenes().FindFirstActive<Score>();
            emit_(Record(nlohmann::json{{"minigame", "Hexblast"}, {"result", {{"score", score ? score->score : 0}}}}));
            reported_ = true;
            casts_ = 0;
            shotAt_ = -1;
        }
        if (!endScreen->HasQuit() && now - continuedAt_ > CONTINUE_RETRY) {
            click_("GameOver/Panel/Continue");
            continuedAt_ = now;
        }
        return true;
    }

    const engine::Vec2 from = arrow->LaunchPointInWorld().XY();
    if (!arrow->IsShown()) {
        // Choose the spell for the nearest comet (any spell when none is near: the
        // cast with no mana left is what ends the game).
        if (now - chosenAt_ < 0.3) return true;
        Comet* target = NearestComet(runtime, from);
        SpellsEnum spell = target ? target->counterSpell : SpellsEnum::Incendia;
        if (!target && HexblastManager::Mana > 0) return true;  // wait for one
        input.Release(KeyFor(spell));
        chosenAt_ = now;
        return true;
    }
    if (!arrow->canCastSpell) return true;
    Comet* target = NearestComet(runtime, from);
    float wanted = target ? AimAt(*target, from) : 0.0f;
    wanted = std::fmax(-SpellPositionArrow::MAX_TURN, std::fmin(SpellPositionArrow::MAX_TURN, wanted));
    float turn = arrow->GetTransform().LocalRotation();
    if (HexblastManager::Mana > 0 && std::fabs(wanted - turn) > AIM_TOLERANCE) {
        bool left = wanted > turn;  // Left turns anticlockwise
        if (left && !holdingLeft_) {
            ReleaseKeys(input);
            input.Press(engine::Key::Left);
            holdingLeft_ = true;
        } else if (!left && !holdingRight_) {
            ReleaseKeys(input);
            input.Press(engine::Key::Right);
            holdingRight_ = true;
        }
        return true;
    }
    ReleaseKeys(input);
    if (casts_ == 3 && shotAt_ < 0) {  // mid-game: the arrow aimed, spells and comets in flight
        shot_("hexblast");
        shotAt_ = now;
    }
    if (shotAt_ >= 0 && now - shotAt_ < 0.1) return true;  // until the picture is taken
    ++casts_;
    input.Release(engine::Key::Space);
    return true;
}

}  // namespace Larkspur::Moonhollow::Play
