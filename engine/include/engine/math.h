#pragma once
// Small value types for 2D work: vectors, colours and a 2D affine matrix.
// Positions carry a z for draw depth; rotation is about the axis into the screen.
#include <cmath>

namespace engine {

constexpr float PI = 3.14159265358979323846f;
constexpr float DEG_TO_RAD = PI / 180.0f;
constexpr float RAD_TO_DEG = 180.0f / PI;

struct Vec2 {
    float X = 0, Y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.X, -a.Y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.X * s, a.Y * s}; }
    friend constexpr Vec2 operator*(float s, Vec2 a) { return {a.X * s, a.Y * s}; }
    friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
    constexpr Vec2& operator+=(Vec2 b) {
        X += b.X;
        Y += b.Y;
        return *this;
    }
    float Length() const { return std::sqrt(X * X + Y * Y); }
};

struct Vec3 {
    float X = 0, Y = 0, Z = 0;

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
    friend constexpr Vec3 operator-(Vec3 a) { return {-a.X, -a.Y, -a.Z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.X * s, a.Y * s, a.Z * s}; }
    friend constexpr Vec3 operator*(float s, Vec3 a) { return {a.X * s, a.Y * s, a.Z * s}; }
    friend constexpr bool operator==(Vec3 a, Vec3 b) = default;
    constexpr Vec3& operator+=(Vec3 b) {
        X += b.X;
        Y += b.Y;
        Z += b.Z;
        return *this;
    }
    constexpr Vec2 XY() const { return {X, Y}; }
    float Length() const { return std::sqrt(X * X + Y * Y + Z * Z); }
};

// Linear RGBA, each channel 0..1.
struct Color {
    float R = 1, G = 1, B = 1, A = 1;
    friend constexpr bool operator==(Color a, Color b) = default;
};

// x' = A*x + C*y + E,  y' = B*x + D*y + F.
struct Affine2 {
    float A = 1, B = 0, C = 0, D = 1, E = 0, F = 0;

    static Affine2 Compose(Vec2 translation, float rotationDegrees, Vec2 scale);
    Vec2 Apply(Vec2 p) const { return {A * p.X + C * p.Y + E, B * p.X + D * p.Y + F}; }
    Vec2 ApplyVector(Vec2 v) const { return {A * v.X + C * v.Y, B * v.X + D * v.Y}; }
    Affine2 Inverse() const;
    friend Affine2 operator*(const Affine2& l, const Affine2& r);  // l after r
};

}  // namespace engine
