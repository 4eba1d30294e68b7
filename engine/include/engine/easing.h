#pragma once
// Easing for interface motion: a curve from 0..1 to 0..1 given by keys, the
// float comparison fades use to know they arrived, and a bounded step.
#include "engine/math.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace engine {

// Keys (t, value) in ascending t, joined by straight segments, or by eased
// ones (smoothstep between neighbouring keys) when Smooth is set. Before the
// first key and after the last the end values hold. No keys: the identity.
struct EasingCurve {
    std::vector<Vec2> Keys{{0, 0}, {1, 1}};
    bool Smooth = false;

    float Evaluate(float t) const;

    static EasingCurve Linear() { return {}; }
    static EasingCurve EaseInOut() { return {{{0, 0}, {1, 1}}, true}; }
};

// |a - b| below a relative tolerance of 1e-6, or within 8 times the smallest positive float.
bool Approximately(float a, float b);
// `current` moved towards `target` by at most `maxDelta`, never past it.
float MoveTowards(float current, float target, float maxDelta);

class FieldReadContext;
class FieldWriteContext;
template <class V, class>
struct FieldCodec;
// Scene files write a curve as a list of [t, value] keys, or as
// { "keys": [[t, value], ...], "smooth": true }.
template <>
struct FieldCodec<EasingCurve, void> {
    static void Read(const nlohmann::json& in, EasingCurve& out, FieldReadContext& ctx);
    static void Write(const EasingCurve& in, nlohmann::json& out, FieldWriteContext& ctx);
};

}  // namespace engine
