#pragma once

#include "engine/base/value.h"

namespace Engine {

struct JsonError : std::runtime_error {
    using runtime_error::runtime_error;
};

namespace Json {

/// Lists and maps may nest this deep, read or written.
constexpr int MaxDepth = 128;

/// Whole numbers arrive as Long, all others as Double. Of two equal keys the last holds.
Value Parse(std::string_view text);
std::optional<Value> TryParse(std::string_view text);

/// Floats keep a ".0" so that they read back as fractions; what is not finite is written as the
/// text "NaN", "Infinity" or "-Infinity", bytes as Base64 and dates in the round-trip form.
std::string Write(const Value& value, bool pretty = false);

}

}
