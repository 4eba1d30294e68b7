#pragma once
// Small value types shared by drawing and layout: points, rectangles, colours.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#if __has_include("engine/math.h")
#include "engine/math.h"
#endif

namespace engine {

#if !__has_include("engine/math.h")
struct Vec2 {
    float X = 0.0f;
    float Y = 0.0f;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.X * s, a.Y * s}; }
    friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
};
struct Vec3 {
    float X = 0, Y = 0, Z = 0;
};
struct Color {
    float R = 1, G = 1, B = 1, A = 1;
    friend constexpr bool operator==(Color a, Color b) = default;
};
#endif

// Axis-aligned rectangle; Y grows downwards (screen convention).
struct Rect {
    float X = 0.0f;
    float Y = 0.0f;
    float W = 0.0f;
    float H = 0.0f;

    constexpr float Right() const { return X + W; }
    constexpr float Bottom() const { return Y + H; }
    constexpr bool Contains(Vec2 p) const { return p.X >= X && p.Y >= Y && p.X < X + W && p.Y < Y + H; }
    constexpr bool Empty() const { return W <= 0.0f || H <= 0.0f; }
    constexpr bool operator==(const Rect&) const = default;

    // The overlap of two rectangles; empty (zero size) when they do not meet.
    constexpr Rect Intersect(const Rect& o) const {
        float l = std::max(X, o.X), t = std::max(Y, o.Y);
        float r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
        if (r <= l || b <= t) return {l, t, 0.0f, 0.0f};
        return {l, t, r - l, b - t};
    }
};

// Colours are straight (not premultiplied) RGBA, channels 0..1.
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color BLACK{0, 0, 0, 1};
constexpr Color TRANSPARENT{0, 0, 0, 0};

constexpr Color ColorFromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}
constexpr Color Multiply(Color a, Color b) { return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A}; }
constexpr Color WithAlpha(Color c, float a) { return {c.R, c.G, c.B, a}; }
inline uint8_t ColorByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a name ("red", "white", "grey", ...).
std::optional<Color> ParseColor(std::string_view text);

// Widths of the four borders of a nine-slice picture, in the picture's own pixels.
struct Borders {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;

    constexpr bool Any() const { return Left > 0 || Right > 0 || Top > 0 || Bottom > 0; }
    constexpr bool operator==(const Borders&) const = default;
};

}  // namespace engine
