/*
 * Builds, inverts and chains 2D affine maps, where x' = A*x + C*y + E and y' = B*x + D*y + F; the
 * product l * r applies r first.
 */
#include "engine/math.h"

namespace engine {

Affine2 Affine2::Compose(Vec2 t, float rotationDegrees, Vec2 s) {
    float r = rotationDegrees * DEG_TO_RAD;
    float c = std::cos(r), n = std::sin(r);
    return {c * s.X, n * s.X, -n * s.Y, c * s.Y, t.X, t.Y};
}

Affine2 Affine2::Inverse() const {
    float det = A * D - B * C;
    // A zero scale on either axis leaves no inverse, so the result maps every point to the origin.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float inv = 1.0f / det;
    Affine2 r{D * inv, -B * inv, -C * inv, A * inv, 0, 0};
    r.E = -(r.A * E + r.C * F);
    r.F = -(r.B * E + r.D * F);
    return r;
}

Affine2 operator*(const Affine2& l, const Affine2& r) {
    return {l.A * r.A + l.C * r.B, l.B * r.A + l.D * r.B,       l.A * r.C + l.C * r.D,
            l.B * r.C + l.D * r.D, l.A * r.E + l.C * r.F + l.E, l.B * r.E + l.D * r.F + l.F};
}

}  // namespace engine
