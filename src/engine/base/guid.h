#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A 128-bit identifier; all zeros by default.
struct Guid {
    std::array<uint8_t, 16> bytes{};

    /// A new random one (version 4).
    static Guid New();
    /// Reads 32 hexadecimal digits, with or without the hyphens.
    static std::optional<Guid> TryParse(std::string_view text);

    bool IsEmpty() const { return *this == Guid(); }
    /// 36 lower-case characters, in groups of 8, 4, 4, 4 and 12.
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;
};

}
