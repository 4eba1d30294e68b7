/*
 * Sets a spell flying when it starts, and converts the spell enum to and from the form used in
 * scene files. Reading takes a name or a number and throws on anything else, while writing gives
 * the name, which reading accepts again.
 */
#include "minigames/hexblast/spells.h"

#include "engine/fields.h"
#include "engine/physics.h"
#include "engine/transform.h"

#include <nlohmann/json.hpp>

#include <array>

namespace engine {
using Larkspur::Moonhollow::Minigames::Hexblast::SpellsEnum;

void FieldCodec<SpellsEnum, void>::Read(const nlohmann::json& in, SpellsEnum& out, FieldReadContext&) {
    // Checked before the cast, so a number such as 7 reaches the throw below and never becomes an
    // enum value.
    if (in.is_number_integer() && in.get<int>() >= 0 && in.get<int>() <= 3) {
        out = SpellsEnum(in.get<int>());
        return;
    }
    // Names must match exactly, including case: "incendia" is refused.
    if (in.is_string())
        for (int i = 0; i <= 3; ++i)
            if (Name(SpellsEnum(i)) == in.get<std::string>()) {
                out = SpellsEnum(i);
                return;
            }
    throw FieldValueError("a spell is \"Incendia\", \"Frigidia\", \"Fumen\" or \"None\"");
}

void FieldCodec<SpellsEnum, void>::Write(const SpellsEnum& in, nlohmann::json& out, FieldWriteContext&) {
    out = std::string(Name(in));
}
}  // namespace engine

namespace Larkspur::Moonhollow::Minigames::Hexblast {

namespace {
const auto REGISTERED =
    engine::RegisterComponent<Spell>("Spell").Field("speed", &Spell::speed).Field("spellType", &Spell::type);
}

std::string_view Name(SpellsEnum spell) {
    static constexpr std::array<std::string_view, 4> NAMES{"Incendia", "Frigidia", "Fumen", "None"};
    auto i = std::size_t(spell);
    // A negative value becomes a huge size_t and fails this test too, so it also reads as "None".
    return i < NAMES.size() ? NAMES[i] : "None";
}

void Spell::OnStart() {
    // The direction is taken once, here; turning the object later does not bend its path.
    if (auto* rb = GetComponent<engine::Rigidbody2D>())
        rb->SetVelocity(GetTransform().TransformDirection({0, 1}) * speed);
}

}  // namespace Larkspur::Moonhollow::Minigames::Hexblast
