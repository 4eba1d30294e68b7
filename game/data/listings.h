/*
 * Hands out fixed arrays of the Attribute and Minigame values; they are written by hand, so a
 * value added to either enumeration must be added here too, with the array size raised.
 */
#pragma once
// Every value of the listed enumerations, in declaration order.
#include "data/enums.h"

#include <array>

namespace Larkspur::Moonhollow::Data {

class Attributes {
public:
    Attributes() = delete;
    static constexpr std::array<Attribute, 6> GetAll() {
        return {Attribute::Smarts, Attribute::Charm, Attribute::Fitness,
                Attribute::Skills, Attribute::Luck,  Attribute::Moxie};
    }
};

class Minigames {
public:
    Minigames() = delete;
    static constexpr std::array<Minigame, 2> GetAll() { return {Minigame::Fizzlepop, Minigame::Hexblast}; }
};

}  // namespace Larkspur::Moonhollow::Data
