#pragma once

#include "engine/base/math/color.h"

#include <optional>
#include <string>
#include <string_view>

/// The world's colours by name, as content writes them. docs/content/art.md lists the names.
namespace Engine::Palette {

/// A name or a "#hex" colour, then any of "+20" (percent lighter), "-20" (darker) and "/50"
/// (percent opacity): "grass-10", "#3FB6D9/60". None for anything else.
std::optional<Color> Parse(std::string_view text);

/// The text up to its first adjustment.
std::string_view NameIn(std::string_view text);
/// Applies adjustments such as "-10/50".
std::optional<Color> Adjust(Color color, std::string_view adjustments);

/// Every name with its colour, and the light and dark ends: it differs whenever a colour does.
std::string Describe();

}
