#pragma once
// The game's random numbers: one seedable source owned by the runtime, so tests can
// fix the seed and replay the same draws.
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

}  // namespace engine
