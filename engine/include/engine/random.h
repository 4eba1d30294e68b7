#pragma once
// The game's random numbers: one generator for the whole run, seeded from the
// system unless a test seeds it for a repeatable sequence.
#include <cstdint>

namespace engine::random {

// Uniform between the two bounds, both included (their order does not matter).
float Range(float a, float b);
// Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
int Range(int minInclusive, int maxExclusive);
void Seed(std::uint64_t seed);

}  // namespace engine::random
