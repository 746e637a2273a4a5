#pragma once

#include "floors.h"

#include <fmt/format.h>

#include <string_view>

/// The log of the networking code: the program's log with a prefix. Any thread may write.
namespace Network::Logger {

/// One of the sixteen console colours. It decides only a line's level.
enum class ConsoleColor { DarkRed = 4, DarkYellow = 6, Red = 12, Yellow = 14, White = 15 };

/// The text is written as it stands, braces and all.
void WriteLine(std::string_view text, ConsoleColor colour);

template <class... Arguments>
void WriteLine(fmt::format_string<Arguments...> pattern, Arguments&&... arguments) {
    const std::string text = fmt::format(pattern, std::forward<Arguments>(arguments)...);
    WriteLine(std::string_view(text), ConsoleColor::White);
}

template <class... Arguments>
void WriteLineWarning(fmt::format_string<Arguments...> pattern, Arguments&&... arguments) {
    const std::string text = fmt::format(pattern, std::forward<Arguments>(arguments)...);
    WriteLine(std::string_view(text), ConsoleColor::Yellow);
}

template <class... Arguments>
void WriteLineError(fmt::format_string<Arguments...> pattern, Arguments&&... arguments) {
    const std::string text = fmt::format(pattern, std::forward<Arguments>(arguments)...);
    WriteLine(std::string_view(text), ConsoleColor::Red);
}

void CatchException(std::string_view exceptionText);

}
