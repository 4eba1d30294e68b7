#include "engine/random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine::random {

namespace {
std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}
}  // namespace

float Range(float a, float b) {
    if (a > b) std::swap(a, b);
    if (a == b) return a;
    // [a, b] rather than [a, b): the upper bound is a legal result too.
    std::uniform_real_distribution<float> d(a, std::nextafter(b, std::numeric_limits<float>::max()));
    return std::min(d(Generator()), b);
}

int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

void Seed(std::uint64_t seed) { Generator().seed(seed); }

}  // namespace engine::random
