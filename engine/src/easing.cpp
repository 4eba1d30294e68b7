/*
 * Evaluates curves given as keys, steps and compares floats, and converts curves to and from JSON.
 * Evaluate searches by X and so relies on ascending keys, an order that Read checks before it
 * accepts a curve. A curve without keys is the identity, and outside its keys a curve holds its
 * end values.
 */
#include "engine/easing.h"

#include "engine/fields.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

float EasingCurve::Evaluate(float t) const {
    if (Keys.empty()) return t;
    if (t <= Keys.front().X) return Keys.front().Y;
    if (t >= Keys.back().X) return Keys.back().Y;
    // Finds the first key past t; its predecessor starts the segment. For keys (0, 0) and (1, 10),
    // t = 0.25 gives 2.5, or about 1.56 when smoothed.
    auto next = std::upper_bound(Keys.begin(), Keys.end(), t, [](float v, const Vec2& k) { return v < k.X; });
    const Vec2 b = *next;
    const Vec2 a = *(next - 1);
    float u = b.X > a.X ? (t - a.X) / (b.X - a.X) : 1.0f;
    if (Smooth) u = u * u * (3 - 2 * u);
    return a.Y + (b.Y - a.Y) * u;
}

bool Approximately(float a, float b) {
    return std::fabs(b - a) <
           std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
}

// Returns the target itself once it is within reach, so the value never overshoots.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

void FieldCodec<EasingCurve, void>::Read(const nlohmann::json& in, EasingCurve& out, FieldReadContext& ctx) {
    // Filled aside, so out is unchanged if a check throws.
    EasingCurve curve;
    const nlohmann::json* keys = &in;
    if (in.is_object()) {
        if (!in.contains("keys")) throw FieldValueError("a curve object needs \"keys\"");
        keys = &in["keys"];
        if (in.contains("smooth")) FieldCodec<bool>::Read(in["smooth"], curve.Smooth, ctx);
    }
    FieldCodec<std::vector<Vec2>>::Read(*keys, curve.Keys, ctx);
    for (std::size_t i = 1; i < curve.Keys.size(); ++i)
        if (curve.Keys[i].X < curve.Keys[i - 1].X) throw FieldValueError("curve keys must be in ascending order");
    out = std::move(curve);
}

void FieldCodec<EasingCurve, void>::Write(const EasingCurve& in, nlohmann::json& out, FieldWriteContext& ctx) {
    out = nlohmann::json::object();
    FieldCodec<std::vector<Vec2>>::Write(in.Keys, out["keys"], ctx);
    out["smooth"] = in.Smooth;
}

}  // namespace engine
