#pragma once
// The game's random numbers. The runtime owns the source (Runtime::GetRandom), so each
// run, and each test's runner, has its own that can be seeded for repeatable draws.
// The free functions below draw from the running instance's source (or, with no
// runtime, from one kept for that case).
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = std::random_device{}()) : engine_(seed) {}

    void SetSeed(std::uint64_t seed) { engine_.seed(seed); }
    // Uniform between the bounds, both included; their order does not matter.
    float Range(float a, float b);
    // Uniform whole number in [min, max) (half-open); min when max <= min.
    int RangeInt(int min, int max);
    // Uniform in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 engine_;
};

namespace random {
// The current runtime's source.
Random& Source();
inline float Range(float a, float b) { return Source().Range(a, b); }
inline int Range(int minInclusive, int maxExclusive) { return Source().RangeInt(minInclusive, maxExclusive); }
inline void Seed(std::uint64_t seed) { Source().SetSeed(seed); }
}  // namespace random

}  // namespace engine
