#pragma once

#include "engine/math/Vector4.h"

namespace engine {

/// Red, green, blue and opacity, nominally from 0 to 1. Opaque unless told otherwise: all zeros is Clear().
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color Red() { return {1, 0, 0}; }
    static constexpr Color Green() { return {0, 1, 0}; }
    static constexpr Color Blue() { return {0, 0, 1}; }
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f}; }
    static constexpr Color Cyan() { return {0, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1}; }
    static constexpr Color From(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

    constexpr Vector4 ToVector4() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// t is clamped to [0, 1].
    static constexpr Color Lerp(Color from, Color to, float t) {
        return From(Vector4::Lerp(from.ToVector4(), to.ToVector4(), t));
    }
};

// Arithmetic treats all four channels alike.
constexpr Color operator+(Color a, Color b) { return Color::From(a.ToVector4() + b.ToVector4()); }
constexpr Color operator-(Color a, Color b) { return Color::From(a.ToVector4() - b.ToVector4()); }
constexpr Color operator*(Color a, Color b) { return Color::From(Vector4::Scale(a.ToVector4(), b.ToVector4())); }
constexpr Color operator*(Color color, float s) { return Color::From(color.ToVector4() * s); }
constexpr Color operator*(float s, Color color) { return color * s; }
constexpr Color operator/(Color color, float s) { return Color::From(color.ToVector4() / s); }
constexpr Color& operator+=(Color& a, Color b) { return a = a + b; }
constexpr Color& operator*=(Color& a, Color b) { return a = a * b; }
constexpr Color& operator*=(Color& color, float s) { return color = color * s; }
/// Approximate, as for vectors.
constexpr bool operator==(Color a, Color b) { return a.ToVector4() == b.ToVector4(); }

}  // namespace engine
