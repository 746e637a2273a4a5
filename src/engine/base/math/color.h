/*
 * Holds a colour as four floats for arithmetic and as four bytes for compact storage. The
 * operators work channel by channel, opacity included, and do not clamp, so results may leave
 * 0..1. Clamping happens on conversion to Color32, which is implicit in both directions.
 */
#pragma once

#include "engine/base/math/vector.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Hue, saturation and value, each in 0..1.
struct Hsv {
    // A fraction of the full circle: 0 is red, 1/3 green and 2/3 blue.
    float h = 0;
    float s = 0;
    float v = 0;
};

/// Red, green, blue and opacity, normally in 0..1. White unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Only declared here, since Color is still incomplete inside its own body; the values follow
    // the struct.
    static const Color White, Black, Clear, Grey, Red, Green, Blue, Yellow, Cyan, Magenta;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    /// From 0xRRGGBB.
    static constexpr Color FromRgb(uint32_t rgb, float alpha = 1) {
        // Shifting binds tighter than masking, and bits above the lowest 24 are ignored. 0xFFA500
        // gives 1, 165 / 255 and 0.
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255,
                alpha};
    }
    /// Reads #RGB, #RGBA, #RRGGBB, #RRGGBBAA or a name such as "orange", in either case.
    static std::optional<Color> Parse(std::string_view text);
    // The result is opaque.
    static Color FromHsv(float h, float s, float v);
    // Holds t to 0..1, whereas LerpUnclamped carries on past either end.
    static Color Lerp(Color from, Color to, float t);
    static Color LerpUnclamped(Color from, Color to, float t);

    /// "RRGGBB" or "RRGGBBAA", without the '#'.
    std::string ToHex(bool withAlpha = false) const;
    Hsv ToHsv() const;
    constexpr Vector4 ToVector() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // The weights add up to 1, so white gives 1 and black 0. Opacity has no part in it.
    constexpr float Brightness() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
};

inline constexpr Color Color::White{1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Grey{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::Red{1, 0, 0};
inline constexpr Color Color::Green{0, 1, 0};
inline constexpr Color Color::Blue{0, 0, 1};
inline constexpr Color Color::Yellow{1, 1, 0};
inline constexpr Color Color::Cyan{0, 1, 1};
inline constexpr Color Color::Magenta{1, 0, 1};

// Opacities add up as well: the sum of two opaque colours has an alpha of 2.
constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
// Scales opacity too, so White * 0.5f is a half-transparent grey; use WithAlpha to keep the old
// alpha.
constexpr Color operator*(Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
constexpr Color operator*(float s, Color c) {
    return c * s;
}
constexpr Color operator/(Color c, float s) {
    return {c.r / s, c.g / s, c.b / s, c.a / s};
}
constexpr Color& operator+=(Color& x, Color y) {
    return x = x + y;
}
constexpr Color& operator*=(Color& x, Color y) {
    return x = x * y;
}
constexpr Color& operator*=(Color& c, float s) {
    return c = c * s;
}
// Takes what Vector4 counts as equal, with opacity as the fourth component.
constexpr bool operator==(Color x, Color y) {
    return x.ToVector() == y.ToVector();
}

/// A colour in one byte a channel, as pictures and vertices hold it. Converts both ways.
struct Color32 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    // Rounds each channel to a 256th step, so a Color does not in general survive the trip
    // unchanged.
    constexpr Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    // The bytes are widened to floats of 0..255 before the division; dividing them as integers
    // would leave only 0 and 1.
    constexpr operator Color() const { return Color(r, g, b, a) / 255; }
    constexpr bool operator==(const Color32&) const = default;

private:
    static constexpr uint8_t ToByte(float channel) {
        // Adding a half rounds to the nearest byte: 0.5 gives 127.5 + 0.5, so 128. The comparison
        // is false for NaN, which becomes 0 instead of an undefined conversion.
        return channel > 0 ? uint8_t(Math::Clamp01(channel) * 255 + 0.5f) : 0;
    }
};

}
