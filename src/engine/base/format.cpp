/*
 * Writes numbers by pattern and fills the holes of composite texts, rounding on decimal digits and
 * not on binary fractions. CompositeOf finds each hole, FillHole picks and pads its argument, and
 * numeric arguments go on to Number. There the value becomes a Decimal, which Write passes to
 * WriteGeneral or WritePicture; the letters D, F, N and P are first rewritten as pictures.
 * Hexadecimal, NaN and the infinities take their own short ways.
 */
#include "engine/base/format.h"

#include "engine/base/text.h"

namespace Engine::Format {

namespace {

constexpr size_t NotFound = std::string_view::npos;

[[noreturn]] void ThrowBadPattern(std::string_view pattern) {
    throw std::invalid_argument(fmt::format("The pattern \"{}\" cannot be used here", pattern));
}

/// A number as decimal digits, so that rounding sees 2.675 and not the binary fraction below it.
struct Decimal {
    bool negative = false;
    /// No zeros at either end; empty for zero.
    std::string digits;
    /// How many digits stand before the point.
    int point = 0;

    // The sign is removed from the text and not by negation, which would overflow for the smallest
    // int64_t. 1200 becomes "12" with the point at 4.
    static Decimal Of(int64_t number) {
        const std::string digits = Strings::TrimStart(std::to_string(number), "-");
        return {number < 0, Strings::TrimEnd(digits, "0"), number == 0 ? 0 : int(digits.size())};
    }

    static Decimal Of(std::floating_point auto number) {
        char text[32] = {};
        // Gives the shortest digits that read back as the same value: 2.675 becomes "2.675e+00",
        // so digits "2675" and point 1.
        std::to_chars(text, std::end(text), std::abs(number), std::chars_format::scientific);
        const auto parts = Strings::Split(text, 'e');
        // Zero would otherwise carry a digit "0", and negative zero a sign.
        if (number == 0)
            return {};
        return {number < 0, Strings::Replace(parts[0], ".", ""), std::stoi(parts[1]) + 1};
    }

    // Halves round away from zero. For 2.675 to two decimals three digits are kept, the '5' after
    // them rounds up and "267" becomes "268".
    Decimal Rounded(int decimals) const {
        const int kept = point + decimals;
        if (kept >= std::ssize(digits))
            return *this;
        // The first digit lies more than one place below the last one kept, so it cannot round up.
        if (kept < 0)
            return {};
        const bool up = digits[size_t(kept)] >= '5';
        // Trailing nines carry over and become zeros, which are not stored: "199" shrinks to "1"
        // and then becomes "2". If nothing but nines was kept, the result is a 1 one place higher,
        // as when 9.996 becomes 10.
        std::string head = Strings::TrimEnd(digits.substr(0, size_t(kept)), up ? "9" : "0");
        if (head.empty())
            return up ? Decimal{negative, "1", point + 1} : Decimal{};
        head.back() += up;
        return {negative, head, point};
    }

    Decimal Scaled(int powerOfTen) const {
        return {negative, digits, digits.empty() ? 0 : point + powerOfTen};
    }

    /// The digits before the point; none for a number under one.
    std::string Whole() const {
        // Puts back the zeros that `digits` leaves out: "12" with the point at 4 is "1200".
        return point <= 0 ? "" : Strings::PadRight(digits.substr(0, size_t(point)), point, '0');
    }

    std::string Fraction() const {
        if (point < 0)
            return std::string(size_t(-point), '0') + digits;
        return digits.substr(std::min(size_t(point), digits.size()));
    }
};

/// One section of a picture pattern.
class Picture {
public:
    explicit Picture(std::string_view pattern) {
        for (size_t i = 0; i < pattern.size(); ++i) {
            const char mark = pattern[i];
            if (mark == '\\' && i + 1 < pattern.size()) {
                AddLiteral(pattern[++i]);
            } else if (mark == '\'' || mark == '"') {
                while (++i < pattern.size() && pattern[i] != mark)
                    AddLiteral(pattern[i]);
            } else {
                AddMark(mark);
            }
        }
    }

    // Scaling comes before rounding, so "0.0%" turns 0.12345 into 12.345 and then 12.3.
    Decimal Fit(const Decimal& number) const {
        return number.Scaled(m_PowerOfTen).Rounded(int(m_Fraction.size()));
    }

    /// Writes a fitted number, without its sign.
    std::string Write(const Decimal& number) const {
        return m_Prefix + WriteWhole(number.Whole()) + WriteFraction(number.Fraction());
    }

private:
    /// The place of one digit, and the literal text after it.
    struct Place {
        bool required;
        std::string after;
    };

    void AddMark(char mark) {
        if (mark == '0' || mark == '#') {
            // A comma groups only between digit places before the point: "#,0" does, "0," does
            // not.
            m_Grouped |= m_CommaSeen && !m_PointSeen;
            (m_PointSeen ? m_Fraction : m_Whole).push_back({mark == '0', ""});
        } else if (mark == '.') {
            m_PointSeen = true;
        } else if (mark == ',') {
            m_CommaSeen = !m_Whole.empty();
        } else {
            m_PowerOfTen += mark == '%' ? 2 : 0;
            AddLiteral(mark);
        }
    }

    // Text sticks to the digit place before it, so "00-00" writes 1234 as "12-34". Before the
    // first place it goes to the prefix.
    void AddLiteral(char character) {
        auto& places = m_Fraction.empty() ? m_Whole : m_Fraction;
        (places.empty() ? m_Prefix : places.back().after) += character;
    }

    std::string WriteWhole(std::string digits) const {
        if (m_Whole.empty() && m_Fraction.empty())
            return "";
        const auto firstRequired = std::ranges::find(m_Whole, true, &Place::required);
        // Zeros reach up to the leftmost '0' of the pattern; with '#' alone, zero writes no digit.
        digits = Strings::PadLeft(digits, int(m_Whole.end() - firstRequired), '0');
        std::string text;
        // Digits and places line up at the right, and surplus digits come out first: 12345 in
        // "00-00" is "123-45".
        for (size_t left = std::max(digits.size(), m_Whole.size()); left > 0; --left) {
            if (left <= digits.size()) {
                text += digits[digits.size() - left];
                // In 1234567 commas follow the digits with 7 and 4 left, giving "1,234,567".
                if (m_Grouped && left > 1 && left % 3 == 1)
                    text += ',';
            }
            if (left <= m_Whole.size())
                text += m_Whole[m_Whole.size() - left].after;
        }
        return text;
    }

    std::string WriteFraction(std::string digits) const {
        // A required place pulls in zeros up to itself: 2 in "0.0#" gives "2.0", while in "0.##"
        // no digit remains and the point goes too.
        for (size_t i = digits.size(); i < m_Fraction.size(); ++i) {
            if (m_Fraction[i].required)
                digits.resize(i + 1, '0');
        }
        std::string text = digits.empty() ? "" : ".";
        for (size_t i = 0; i < m_Fraction.size(); ++i)
            text += (i < digits.size() ? digits.substr(i, 1) : "") + m_Fraction[i].after;
        return text;
    }

    std::string m_Prefix;
    std::vector<Place> m_Whole;
    std::vector<Place> m_Fraction;
    bool m_PointSeen = false;
    bool m_CommaSeen = false;
    bool m_Grouped = false;
    int m_PowerOfTen = 0;
};

// Sections are separated by semicolons: positive, negative, zero. A negative section of its own
// supplies its own sign, so no minus is added.
std::string WritePicture(const Decimal& number, std::string_view pattern) {
    const auto sections = Strings::Split(pattern, ';');
    const auto has = [&](size_t index) { return index < sections.size() && sections[index] != ""; };
    const bool ownNegative = number.negative && has(1);
    const Picture picture(sections[ownNegative ? 1 : 0]);
    const Decimal fitted = picture.Fit(number);
    // Tested after rounding, so -0.001 in "0.00" is written as zero, without a minus.
    if (fitted.digits.empty())
        return Picture(sections[has(2) ? 2 : 0]).Write(fitted);
    return (number.negative && !ownNegative ? "-" : "") + picture.Write(fitted);
}

/// Plain digits, or "1.5E-07" for what is very small or has more than `wholeLimit` whole digits.
std::string WriteGeneral(const Decimal& number, int wholeLimit) {
    // 0.0001 has its point at -3 and stays plain; 0.00001 becomes "1E-05".
    constexpr int SmallestPlainPoint = -3;
    if (number.point > wholeLimit || number.point < SmallestPlainPoint) {
        const int exponent = number.point - 1;
        return fmt::format("{}E{:+03}", WriteGeneral(number.Scaled(-exponent), 1), exponent);
    }
    const std::string fraction = number.Fraction();
    return (number.negative ? "-" : "") + Strings::PadLeft(number.Whole(), 1, '0') +
           (fraction.empty() ? "" : "." + fraction);
}

/// A pattern of one letter and up to two digits.
struct Standard {
    char letter;
    std::optional<int> precision;

    // Nothing means that the pattern is a picture. An empty one counts as 'G'.
    static std::optional<Standard> From(std::string_view pattern) {
        if (pattern.empty())
            return Standard{'G', std::nullopt};
        if (pattern.size() > 3 || !std::isalpha(uint8_t(pattern[0])) ||
            pattern.find_first_not_of("0123456789", 1) != NotFound)
            return std::nullopt;
        return Standard{char(std::toupper(pattern[0])), Strings::TryParseInt(pattern.substr(1))};
    }
};

std::string Write(const Decimal& number, std::string_view pattern, int wholeLimit) {
    const auto standard = Standard::From(pattern);
    if (!standard)
        return WritePicture(number, pattern);
    const std::string zeros(size_t(standard->precision.value_or(2)), '0');
    switch (standard->letter) {
    case 'D':
        return WritePicture(number, standard->precision > 0 ? zeros : "0");
    case 'F':
        return WritePicture(number, "0." + zeros);
    case 'N':
        return WritePicture(number, "#,0." + zeros);
    case 'P':
        return WritePicture(number, "#,0." + zeros + " %");
    case 'G':
    case 'R':
        // The precision counts significant digits: 1234.5 with "G3" is rounded to 1230, and its
        // four whole digits exceed the limit of 3, giving "1.23E+03".
        if (const int digits = standard->precision.value_or(0); digits > 0)
            return WriteGeneral(number.Rounded(digits - number.point), digits);
        return WriteGeneral(number, wholeLimit);
    default:
        ThrowBadPattern(pattern);
    }
}

template <std::floating_point T>
std::string WriteFloating(T number, std::string_view pattern) {
    if (!std::isfinite(number))
        return std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
    // The limit decides when the exponent appears and drops no digits: a double of 1e14 stays
    // plain, 1e15 is "1E+15".
    return Write(Decimal::Of(number), pattern, std::is_same_v<T, float> ? 7 : 15);
}

std::string FillHole(std::string_view hole, std::span<const Argument> arguments) {
    // Split at the colon first, so that the comma in "0:#,0" belongs to the pattern and not to a
    // width.
    const size_t colon = hole.find(':');
    const auto numbers = Strings::Split(hole.substr(0, colon), ',');
    const auto index = Strings::TryParseInt(numbers[0]);
    const auto width = numbers.size() > 1 ? Strings::TryParseInt(numbers[1]) : 0;
    // The cast turns a negative index into a huge one, which the size check refuses.
    if (!index || !width || size_t(*index) >= arguments.size())
        ThrowBadPattern(fmt::format("{{{}}}", hole));
    const std::string text =
        arguments[size_t(*index)].ToString(colon == NotFound ? "" : hole.substr(colon + 1));
    return *width < 0 ? Strings::PadRight(text, -*width) : Strings::PadLeft(text, *width);
}

}

std::string Number(int64_t number, std::string_view pattern) {
    if (pattern.empty())
        return std::to_string(number);
    if (const auto standard = Standard::From(pattern); standard && standard->letter == 'X') {
        // A negative number that fits 32 bits is written as 32 bits, so -1 gives eight f's and not
        // sixteen.
        const bool isNegativeInt = number < 0 && std::in_range<int32_t>(number);
        const uint64_t bits = isNegativeInt ? uint32_t(number) : uint64_t(number);
        const std::string digits =
            Strings::PadLeft(fmt::format("{:x}", bits), standard->precision.value_or(1), '0');
        return pattern[0] == 'X' ? Strings::ToUpper(digits) : digits;
    }
    // With this limit a whole number never switches to an exponent unless the pattern sets a
    // precision.
    return Write(Decimal::Of(number), pattern, std::numeric_limits<int>::max());
}

std::string Number(float number, std::string_view pattern) {
    return WriteFloating(number, pattern);
}

std::string Number(double number, std::string_view pattern) {
    return WriteFloating(number, pattern);
}

std::string Argument::ToString(std::string_view pattern) const {
    const auto write = [&]<class T>(const T& value) {
        if constexpr (std::is_same_v<T, std::string_view>)
            return std::string(value);
        else if constexpr (std::is_arithmetic_v<T>)
            return Number(value, pattern);
        else
            return value.ToString(pattern);
    };
    return std::visit(write, m_Value);
}

std::string CompositeOf(std::string_view pattern, std::span<const Argument> arguments) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char mark = pattern[i];
        if (mark != '{' && mark != '}') {
            // A doubled brace stands for one. A lone '}' or a '{' without an end throws.
            text += mark;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == mark) {
            text += pattern[++i];
        } else {
            const size_t end = pattern.find('}', i);
            if (mark == '}' || end == NotFound)
                ThrowBadPattern(pattern);
            text += FillHole(pattern.substr(i + 1, end - i - 1), arguments);
            i = end;
        }
    }
    return text;
}

}
