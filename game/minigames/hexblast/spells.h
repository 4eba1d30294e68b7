#pragma once
// The three spells and a spell in flight.
#include "engine/component.h"
#include "engine/fields.h"

#include <cstdint>
#include <string_view>

namespace Larkspur::Moonhollow::Minigames::Hexblast {

enum class SpellsEnum : std::int32_t { Incendia = 0, Frigidia = 1, Fumen = 2, None = 3 };

std::string_view Name(SpellsEnum spell);

// A flying spell (or, without a rigid body, a spell's icon). The tag "Spell" marks
// its object for the comets and the clean-up zones.
class Spell : public engine::Component {
public:
    static constexpr const char* TAG = "Spell";

    float speed = 5.0f;
    SpellsEnum type = SpellsEnum::None;

protected:
    // Flies along its own up direction from the moment it appears.
    void OnStart() override;
};

}  // namespace Larkspur::Moonhollow::Minigames::Hexblast

// Scene files name spells ("Incendia") or give their numbers.
template <>
struct engine::FieldCodec<Larkspur::Moonhollow::Minigames::Hexblast::SpellsEnum, void> {
    static void Read(const nlohmann::json& in, Larkspur::Moonhollow::Minigames::Hexblast::SpellsEnum& out,
                     FieldReadContext& ctx);
    static void Write(const Larkspur::Moonhollow::Minigames::Hexblast::SpellsEnum& in, nlohmann::json& out,
                      FieldWriteContext& ctx);
};
