#pragma once

#include "engine/base/date_time.h"

#include <concepts>
#include <span>
#include <variant>

/// Numbers as the player reads them, with "." and "," whatever the device's language.
///
/// A number pattern is one letter with an optional precision (N1, F2, D4, P0, X2, G) or a picture
/// of "0" (a digit), "#" (a digit if needed), ".", "," (thousands), "%" and literal text, in up to
/// three sections "positive;negative;zero". Halves round away from zero. With no pattern, a number
/// is written in the fewest digits that read back the same: 2 and 0.5, never 2.0. Dates and spans
/// take the patterns of their ToString. A bad pattern throws std::invalid_argument.
namespace Engine::Format {

std::string Number(int64_t number, std::string_view pattern = {});
std::string Number(float number, std::string_view pattern = {});
std::string Number(double number, std::string_view pattern = {});
std::string Number(std::integral auto number, std::string_view pattern = {}) {
    return Number(int64_t(number), pattern);
}

inline const char* Bool(bool flag) {
    return flag ? "True" : "False";
}

/// One value of a composite.
class Argument {
public:
    Argument(std::same_as<bool> auto flag) : m_Value(std::string_view(Bool(flag))) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    Argument(T number) : m_Value(int64_t(number)) {}
    template <std::same_as<char> T>
    Argument(const T& character) : m_Value(std::string_view(&character, 1)) {}
    Argument(float number) : m_Value(number) {}
    Argument(double number) : m_Value(number) {}
    Argument(const char* text) : m_Value(std::string_view(text)) {}
    Argument(std::string_view text) : m_Value(text) {}
    Argument(const std::string& text) : m_Value(std::string_view(text)) {}
    Argument(DateTime date) : m_Value(date) {}
    Argument(TimeSpan span) : m_Value(span) {}

    std::string ToString(std::string_view pattern) const;

private:
    std::variant<std::string_view, int64_t, float, double, DateTime, TimeSpan> m_Value;
};

std::string CompositeOf(std::string_view pattern, std::span<const Argument> arguments);

/// Fills holes of the form {index[,width][:pattern]}: Composite("{0}:{1:00}", 3, 7) is "3:07".
/// Doubled braces stand for themselves.
template <class... Values>
std::string Composite(std::string_view pattern, const Values&... values) {
    return CompositeOf(pattern, std::initializer_list<Argument>{Argument(values)...});
}

}
