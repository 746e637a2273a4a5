#pragma once

#include "engine/engine.h"

namespace Core::StringExtensions {

enum class SizeUnits { Byte, KB, MB, GB, TB, PB, EB, ZB, YB };

std::string ToTitleCase(std::string_view str);
/// Puts spaces between the words: "XMLReader" gives "XML Reader".
std::string ToCamelCase(std::string_view str);
/// Without overlaps. Throws for an empty `str`.
int CountString(std::string_view s, std::string_view str);
/// The same on every run and device.
int32_t GetStableHashCode(std::string_view str);
/// Whether it holds no character that a file name cannot.
bool IsValidPath(std::string_view str);
/// With two decimals.
std::string ToSize(int64_t value, SizeUnits unit);
/// "m_PlayerHealth" gives "Player Health".
std::string FormatVariableName(std::string_view a_VariableName);
/// Throws when the text is shorter.
std::string RemoveFromEnd(std::string_view a_String, int a_NumberOfCharactersToRemove);

}
