/*
 * Draws floats from a closed range and ints from one that excludes max, using the current
 * runtime's generator or, without a runtime, a shared static one.
 */
#include "engine/random.h"

#include <cmath>
#include <utility>

namespace engine {

float Random::Range(float min, float max) {
    if (min > max) std::swap(min, max);
    if (!(max > min)) return min;
    // The closed interval: a draw can reach both ends.
    std::uniform_real_distribution<float> d(min, std::nextafter(max, max + 1.0f));
    float v = d(engine_);
    // Rounding may yield the widened upper bound itself, so it is cut back.
    return v > max ? max : v;
}

int Random::RangeInt(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(engine_);
}

}  // namespace engine

#include "engine/runtime.h"

namespace engine::random {

Random& Source() {
    if (Runtime* rt = Runtime::Current()) return rt->GetRandom();
    static Random outsideAnyRun;
    return outsideAnyRun;
}

}  // namespace engine::random
