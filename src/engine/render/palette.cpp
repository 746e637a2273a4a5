/*
 * Turns the colour text that content writes into a colour. The part before the first sign is
 * looked up in a fixed table, or else handed to `Color::Parse`, and whatever follows is applied to
 * the result. A bad name or a bad adjustment leaves the whole text without a colour. `Describe`
 * writes out the same table and ends that parsing uses, so it follows any edit to them.
 */
#include "engine/render/palette.h"

namespace Engine::Palette {

namespace {

constexpr std::pair<std::string_view, uint32_t> Colors[] = {
    {"sky", 0x8FD6FF},     {"grass", 0x7BCB5C},   {"sand", 0xF4DDA0},  {"water", 0x3FB6D9},
    {"gold", 0xFFC933},    {"panel", 0xFFF8E7},   {"text", 0x33305A},  {"button", 0xFF8A3D},
    {"button2", 0x6C63D9}, {"warning", 0xE5484D}, {"cream", 0xFFF8E7}, {"ink", 0x33305A},
    {"leaf", 0x52BF55},    {"pine", 0x2BAA6E},    {"wood", 0xCB9158},  {"bark", 0xA26A42},
    {"earth", 0xB9814F},   {"stone", 0xC4C0CF},   {"slate", 0x7C7A9C}, {"brick", 0xDD7358},
    {"snow", 0xF4FAFF},    {"metal", 0xAEBBD0},   {"skin", 0xF6C49C},  {"red", 0xEE5253},
    {"orange", 0xFF8A3D},  {"yellow", 0xFFE066},  {"lime", 0xB5E061},  {"green", 0x4CBB6C},
    {"mint", 0x9BE8C8},    {"teal", 0x2EC4B6},    {"blue", 0x4A90E8},  {"navy", 0x2D3A7A},
    {"purple", 0x9163D9},  {"lilac", 0xC9B2F5},   {"pink", 0xFF93BC},  {"peach", 0xFFC2A1},
    {"brown", 0x8A5A3C},   {"grey", 0xA5A3B5},
};

/// Lighter leans warm and darker leans violet, as sun and shade do.
constexpr Color Lightest = Color::FromRgb(0xFFFDF0), Darkest = Color::FromRgb(0x140F2E);

}

std::string Describe() {
    std::string text;
    for (const auto& [name, rgb] : Colors)
        text += fmt::format("{}={:06X};", name, rgb);
    for (const Color end : {Lightest, Darkest})
        text += fmt::format("{},{},{},{};", end.r, end.g, end.b, end.a);
    return text;
}

std::string_view NameIn(std::string_view text) {
    return text.substr(0, text.find_first_of("+-/"));
}

// Works from left to right, each adjustment on the result of the one before: "-10/50" goes a tenth
// of the way to `Darkest`, then halves the opacity. Empty text gives the colour back unchanged.
std::optional<Color> Adjust(Color color, std::string_view adjustments) {
    const char* const end = adjustments.data() + adjustments.size();
    for (const char* at = adjustments.data(); at != end;) {
        const char sign = *at;
        unsigned percent = 0;
        const auto [next, error] = std::from_chars(at + 1, end, percent);
        // `from_chars` reports an error for a sign without digits, for two signs in a row and for
        // a number too big for `unsigned`.
        if (error != std::errc() || percent > 100 || (sign != '+' && sign != '-' && sign != '/'))
            return std::nullopt;
        const float share = percent / 100.0f;
        // The end takes on the colour's own alpha first, so that lightening or darkening leaves
        // the opacity alone.
        color =
            sign == '/'
                ? color.WithAlpha(color.a * share)
                : Color::Lerp(color, (sign == '+' ? Lightest : Darkest).WithAlpha(color.a), share);
        at = next;
    }
    return color;
}

std::optional<Color> Parse(std::string_view text) {
    const std::string_view name = NameIn(text);
    const auto named = std::ranges::find(Colors, name, [](auto& entry) { return entry.first; });
    const std::optional<Color> color =
        named != std::end(Colors) ? Color::FromRgb(named->second) : Color::Parse(name);
    return color ? Adjust(*color, text.substr(name.size())) : std::nullopt;
}

}
