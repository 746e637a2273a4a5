/*
 * Reads colours from text, writes them as hexadecimal digits, converts to and from hue, saturation
 * and value, and blends. Color::Parse hands text after a '#' to ParseDigits and looks up anything
 * else in a table of names. ToHex goes through Color32, which does the clamping and rounding.
 */
#include "engine/base/math/color.h"

namespace Engine {

namespace {

// Names must be lower case, as Parse lowers its input first. They need not match the constants of
// Color: "green" is 0x008000 here, while Color::Green has its channel at full.
constexpr std::pair<std::string_view, uint32_t> NamedColors[] = {
    {"aqua", 0x00FFFF},    {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},    {"darkblue", 0x00008B}, {"fuchsia", 0xFF00FF},   {"gray", 0x808080},
    {"green", 0x008000},   {"grey", 0x808080},     {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xFFA500},  {"pink", 0xFFC0CB},     {"purple", 0x800080},    {"red", 0xFF0000},
    {"silver", 0xC0C0C0},  {"teal", 0x008080},     {"white", 0xFFFFFF},     {"yellow", 0xFFFF00},
};

std::optional<Color> ParseDigits(std::string_view digits) {
    const size_t count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8) {
        return std::nullopt;
    }
    const size_t width = count <= 4 ? 1 : 2;
    // Starting from ones leaves the colour opaque when no alpha digits are given.
    Vector4 channels = Vector4::One;
    for (size_t channel = 0; channel < count / width; ++channel) {
        const char* first = digits.data() + channel * width;
        unsigned value = 0;
        // Every character of the channel must be a hexadecimal digit; stopping early, as on "1G",
        // rejects the whole text.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) {
            return std::nullopt;
        }
        // Repeats a single digit: 8 * 0x11 is 0x88, so #F80 equals #FF8800.
        channels[int(channel)] = float(width == 1 ? value * 0x11 : value) / 255;
    }
    return Color(channels.x, channels.y, channels.z, channels.w);
}

}

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) {
        return ParseDigits(text.substr(1));
    }
    std::string name(text);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& [known, rgb] : NamedColors) {
        if (known == name) {
            return FromRgb(rgb);
        }
    }
    // Kept out of the table because its entries carry no alpha and come out opaque.
    return name == "clear" ? std::optional(Clear) : std::nullopt;
}

Color Color::FromHsv(float h, float s, float v) {
    const auto channel = [&](float offset) {
        // Each channel follows the same curve around the six sectors, shifted by its offset. For h
        // = 0 and s = v = 1, red gets sector 5, clamped to 0, and stays 1; green (3) and blue (1)
        // both clamp to 1 and drop to 0.
        const float sector = Math::Repeat(offset + h * 6, 6);
        return v - v * s * Math::Clamp01(std::min(sector, 4 - sector));
    };
    return {channel(5), channel(3), channel(1)};
}

Color Color::Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Math::Clamp01(t));
}

Color Color::LerpUnclamped(Color from, Color to, float t) {
    return from + (to - from) * t;
}

std::string Color::ToHex(bool withAlpha) const {
    const Color32 bytes(*this);
    const std::string hex =
        fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
    return withAlpha ? hex : hex.substr(0, 6);
}

Hsv Color::ToHsv() const {
    const float high = std::max({r, g, b});
    const float spread = high - std::min({r, g, b});
    // Greys have no hue, and black would divide by zero.
    if (spread == 0 || high == 0) {
        return {0, 0, high};
    }
    // Blue is centred on sector 4, red on 0 and green on 2. Magenta gives red's formula -1, which
    // Repeat turns from -1/6 into 5/6.
    float sector = 4 + (r - g) / spread;
    if (high == r) {
        sector = (g - b) / spread;
    } else if (high == g) {
        sector = 2 + (b - r) / spread;
    }
    return {Math::Repeat(sector / 6, 1), spread / high, high};
}

}
