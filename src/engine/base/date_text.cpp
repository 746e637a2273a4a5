// Dates and spans as text, in one fixed convention whatever the device's language.
#include "engine/base/date_time.h"

#include <strings.h>

namespace Engine {

namespace {

// In calendar order, because writing indexes it by month minus 1 and reading turns the position
// found back into the month.
constexpr std::string_view MonthNames[] = {"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
// Starts at Sunday to match DayOfWeek, whose value is the index.
constexpr std::string_view DayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};
constexpr std::string_view HalfDayNames[] = {"AM", "PM"};
// Runs of these become fields. Other characters, such as '/', ':' and the capital 'T', stand for
// themselves.
constexpr std::string_view DateLetters = "yMdHhmsfFtKz";
// A tick is 100 ns, so the ticks within a second run from 0 to 9,999,999: seven digits.
constexpr size_t FractionDigits = 7;

/// The letters of each standard pattern, and what they stand for.
constexpr std::pair<std::string_view, std::string_view> StandardPatterns[] = {
    {"d", "MM/dd/yyyy"},
    {"D", "dddd, dd MMMM yyyy"},
    {"f", "dddd, dd MMMM yyyy HH:mm"},
    {"F", "dddd, dd MMMM yyyy HH:mm:ss"},
    {"g", "MM/dd/yyyy HH:mm"},
    {"G", "MM/dd/yyyy HH:mm:ss"},
    {"Mm", "MMMM dd"},
    {"Oo", "yyyy-MM-ddTHH:mm:ss.fffffffK"},
    {"Rr", "ddd, dd MMM yyyy HH:mm:ss 'GMT'"},
    {"s", "yyyy-MM-ddTHH:mm:ss"},
    {"t", "HH:mm"},
    {"T", "HH:mm:ss"},
    {"u", "yyyy-MM-dd HH:mm:ssZ"},
    {"Yy", "yyyy MMMM"},
};

/// What TryParse accepts: any of the dates followed by any of the times.
constexpr std::string_view LooseDates[] = {
    "yyyy-M-d",     "yyyy/M/d",    "M/d/yyyy",          "d MMMM yyyy",     "d MMM yyyy",
    "MMMM d, yyyy", "MMM d, yyyy", "dddd, d MMMM yyyy", "ddd, d MMM yyyy",
};
// The empty entry lets a date stand alone. A text ending in "2:05:00 PM" fails the 24-hour forms
// because "PM" is left over, and so reaches " h:m:s tt".
constexpr std::string_view LooseTimes[] = {
    "", "TH:m:s.FFFFFFFK", " H:m:s.FFFFFFFK", "TH:mK", " H:mK", " h:m:s tt", " h:m tt",
};

/// A run of one pattern letter, or one literal character (a count of 0).
struct Token {
    char letter;
    size_t count;
};

// "hh':'mm" becomes {h,2}, {:,0}, {m,2}. The count of 0 keeps a quoted or escaped letter from
// being taken for a field. A bare '%' yields nothing, so "%d" is a custom pattern of one 'd' where
// "d" alone would name a standard one.
std::vector<Token> Tokenise(std::string_view pattern, std::string_view letters) {
    std::vector<Token> tokens;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char letter = pattern[i];
        if (letter == '\\' && i + 1 < pattern.size()) {
            tokens.push_back({pattern[++i], 0});
        } else if (letter == '\'' || letter == '"') {
            // The quotes themselves give no token, and an unclosed quote runs to the end of the
            // pattern.
            while (++i < pattern.size() && pattern[i] != letter)
                tokens.push_back({pattern[i], 0});
        } else if (letters.find(letter) != std::string_view::npos) {
            // A run that reaches the end of the pattern gives npos, which the minimum turns into
            // the size.
            const size_t end = std::min(pattern.find_first_not_of(letter, i), pattern.size());
            tokens.push_back({letter, end - i});
            i = end - 1;
        } else if (letter != '%') {
            tokens.push_back({letter, 0});
        }
    }
    return tokens;
}

std::vector<Token> TokeniseDate(std::string_view pattern) {
    if (pattern.size() > 1)
        return Tokenise(pattern, DateLetters);
    for (const auto& [letters, custom] : StandardPatterns) {
        // An empty pattern has to be replaced first: searching for an empty string succeeds at
        // once and would pick the "d" row.
        if (letters.find(pattern.empty() ? "G" : pattern) != std::string_view::npos)
            return Tokenise(custom, DateLetters);
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a date pattern", pattern));
}

// The width is a minimum: 5 in two places is "05", while 123 stays "123".
std::string Padded(int64_t number, size_t width) {
    return fmt::format("{:0{}}", number, width);
}

// Only a run of three shortens: "MMM" gives "Mar", "MMMM" gives "March", and "tt" compares against
// the full "AM".
std::string_view NameIn(std::string_view name, Token token) {
    return token.count == 3 ? name.substr(0, 3) : name;
}

/// Writes the letters that dates and spans have in common, and literals.
void AppendClockToken(std::string& text, Token token, TimeSpan time) {
    // Literals are told apart by their count first, or a quoted 'm' would be written as minutes.
    if (token.count == 0) {
        text += token.letter;
    } else if (token.letter == 'm' || token.letter == 's') {
        text += Padded(token.letter == 'm' ? time.GetMinutes() : time.GetSeconds(), token.count);
    } else {
        // The fraction is cut, not rounded: 1,290,000 ticks past the second become "1290000", of
        // which "f" keeps "1".
        std::string digits = Padded(time.GetTicks() % TimeSpan::TicksPerSecond, FractionDigits)
                                 .substr(0, token.count);
        if (token.letter == 'F')
            digits.erase(digits.find_last_not_of('0') + 1);
        // With 'F' a zero fraction vanishes and takes the point before it along, so "ss.FFF"
        // writes "05" and not "05.".
        if (digits.empty() && text.ends_with('.'))
            text.pop_back();
        text += digits;
    }
}

// One letter gives "+2", two "+02", three or more "+02:00". The sign comes from the whole offset
// because half an hour behind UTC has zero hours. In a negative span hours and minutes are both
// negative, hence the two abs calls.
std::string OffsetText(TimeSpan offset, size_t count) {
    std::string text = offset < TimeSpan() ? "-" : "+";
    text += Padded(std::abs(offset.GetHours()), std::min<size_t>(count, 2));
    return count < 3 ? text : text + ":" + Padded(std::abs(offset.GetMinutes()), 2);
}

// Nothing means that the token is not a calendar field, and ToString then hands it to
// AppendClockToken. An empty string is a real answer: 'K' writes no text for an unspecified
// moment.
std::optional<std::string> CalendarTokenText(Token token, DateTime date) {
    switch (token.count == 0 ? 0 : token.letter) {
    case 'y':
        return Padded(token.count <= 2 ? date.GetYear() % 100 : date.GetYear(), token.count);
    case 'M':
        return token.count <= 2 ? Padded(date.GetMonth(), token.count)
                                : std::string(NameIn(MonthNames[date.GetMonth() - 1], token));
    case 'd':
        return token.count <= 2 ? Padded(date.GetDay(), token.count)
                                : std::string(NameIn(DayNames[int(date.GetDayOfWeek())], token));
    case 'H':
        return Padded(date.GetHour(), token.count);
    case 'h':
        // Maps 0 to 12, 12 to 12 and 13 to 1, since a 12-hour clock has no hour 0.
        return Padded((date.GetHour() + 11) % 12 + 1, token.count);
    case 't':
        return std::string(HalfDayNames[date.GetHour() / 12].substr(0, token.count));
    case 'z':
        return OffsetText(date.GetUtcOffset(), token.count);
    case 'K':
        if (date.GetKind() == DateTime::Kind::Local)
            return OffsetText(date.GetUtcOffset(), 3);
        return date.GetKind() == DateTime::Kind::Utc ? "Z" : "";
    default:
        return std::nullopt;
    }
}

/// Matches a text against the tokens of one pattern.
class DateReader {
public:
    explicit DateReader(std::string_view text) : m_Rest(text) {}

    // Each token consumes the front of m_Rest. A match needs all tokens satisfied and no text left
    // over.
    std::optional<DateTime> Read(const std::vector<Token>& tokens) {
        for (size_t i = 0; i < tokens.size(); ++i) {
            // Writing drops the point along with a zero fraction, so reading must accept its
            // absence. The failed match consumed nothing, and the 'F' that follows is content with
            // no digits.
            const bool opensOptionalFraction =
                tokens[i].letter == '.' && i + 1 < tokens.size() && tokens[i + 1].letter == 'F';
            if (!ReadToken(tokens[i]) && !opensOptionalFraction)
                return std::nullopt;
        }
        return m_Rest.empty() ? Build() : std::nullopt;
    }

private:
    bool ReadToken(Token token) {
        int weekday = 0;
        switch (token.count == 0 ? 0 : token.letter) {
        case 'y':
            return ReadYear(token);
        case 'M':
            return token.count <= 2 ? ReadNumber(token.count, 2, m_Month)
                                    : ReadName(MonthNames, token, m_Month);
        case 'd':
            // A weekday name is read past but not kept; the date comes from year, month and day
            // alone.
            return token.count <= 2 ? ReadNumber(token.count, 2, m_Day)
                                    : ReadName(DayNames, token, weekday);
        case 'H':
        case 'h':
            return ReadNumber(token.count, 2, m_Hour);
        case 'm':
            return ReadNumber(token.count, 2, m_Minute);
        case 's':
            return ReadNumber(token.count, 2, m_Second);
        case 'f':
        case 'F':
            return ReadFraction(token);
        case 't':
            // The hour must already have been read, so 'h' belongs before 't' in a pattern. An
            // hour above 12 cannot carry AM or PM.
            return ReadName(HalfDayNames, token, m_HalfDay) && m_Hour <= 12;
        case 'K':
        case 'z':
            return ReadZone();
        default:
            return Skip({&token.letter, 1});
        }
    }

    // Ignores case and consumes the word only on a full match, so that callers can try one
    // alternative after another. The size is compared first because the text need not end in a
    // null character.
    bool Skip(std::string_view word) {
        if (m_Rest.size() < word.size() || strncasecmp(m_Rest.data(), word.data(), word.size()))
            return false;
        m_Rest.remove_prefix(word.size());
        return true;
    }

    size_t CountDigits() const {
        return std::min(m_Rest.find_first_not_of("0123456789"), m_Rest.size());
    }

    // Takes as many digits as it can, up to `most`: "M" reads "3" and "12" alike, while "MM"
    // refuses "3". Without digits `number` keeps its value, which matters where `fewest` is 0.
    bool ReadNumber(size_t fewest, size_t most, int& number) {
        const size_t count = std::min(CountDigits(), most);
        std::from_chars(m_Rest.data(), m_Rest.data() + count, number);
        m_Rest.remove_prefix(count);
        return count >= fewest;
    }

    bool ReadYear(Token token) {
        if (token.count > 2)
            return ReadNumber(token.count, 4, m_Year);
        const bool found = ReadNumber(token.count, 2, m_Year);
        // Two-digit years cover 1950 to 2049: 49 becomes 2049 and 50 becomes 1950.
        m_Year += m_Year < 50 ? 2000 : 1900;
        return found;
    }

    /// `position` counts from 1.
    bool ReadName(std::span<const std::string_view> names, Token token, int& position) {
        for (position = 1; position <= std::ssize(names); ++position) {
            if (Skip(NameIn(names[position - 1], token)))
                return true;
        }
        return false;
    }

    // 'f' wants exactly its count of digits, while 'F' takes whatever is there, even none.
    bool ReadFraction(Token token) {
        const size_t count = token.letter == 'F' ? CountDigits() : token.count;
        if (count > CountDigits())
            return false;
        std::string digits(m_Rest.substr(0, count));
        // Padding on the right turns the digits into ticks: "12" becomes "1200000", or 0.12
        // seconds. Digits past the seventh are cut.
        digits.resize(FractionDigits, '0');
        m_Fraction = std::stoi(digits);
        m_Rest.remove_prefix(count);
        return true;
    }

    // A missing zone counts as success and leaves the moment unspecified.
    bool ReadZone() {
        Skip(" ");
        m_IsUtc = Skip("Z") || Skip("GMT");
        const bool behind = Skip("-");
        if (!behind && !Skip("+"))
            return true;
        int hours = 0;
        int minutes = 0;
        // Minutes are optional unless a colon announces them, so "+02", "+0230" and "+02:30" are
        // all read.
        const bool found = ReadNumber(1, 2, hours) && ReadNumber(Skip(":") ? 2 : 0, 2, minutes);
        // The whole span is negated, so that "-03:30" takes the minutes back as well as the hours.
        m_Offset = behind ? -TimeSpan(hours, minutes, 0) : TimeSpan(hours, minutes, 0);
        return found && hours <= 14 && minutes < 60;
    }

    // The DateTime constructor checks the ranges, so 31 February throws there and becomes nothing
    // here.
    std::optional<DateTime> Build() const try {
        // 12 AM gives 0, 12 PM gives 12 and 2 PM gives 14.
        const int hour = m_HalfDay == 0 ? m_Hour : m_Hour % 12 + 12 * (m_HalfDay - 1);
        const DateTime date =
            DateTime(m_Year, m_Month, m_Day, hour, m_Minute, m_Second).AddTicks(m_Fraction);
        // Taking the offset away gives the UTC clock, which ToLocal then assumes for an
        // unspecified moment: 14:00+02:00 is 12:00 UTC before it becomes local.
        if (m_Offset)
            return (date - *m_Offset).ToLocal();
        return m_IsUtc ? date.WithKind(DateTime::Kind::Utc) : date;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }

    // Views the caller's text, which must outlive the reader.
    std::string_view m_Rest;
    // Fields that the pattern lacks keep these values, so "HH:mm" alone yields a time on
    // 0001-01-01.
    int m_Year = 1;
    int m_Month = 1;
    int m_Day = 1;
    int m_Hour = 0;
    int m_Minute = 0;
    int m_Second = 0;
    int m_Fraction = 0;
    // 0 when the text had no half-day, 1 for AM, 2 for PM.
    int m_HalfDay = 0;
    bool m_IsUtc = false;
    // Optional, so that "+00:00" still counts as an offset and gives a local moment.
    std::optional<TimeSpan> m_Offset;
};

}

std::string TimeSpan::ToString(std::string_view pattern) const {
    // The smallest int64_t has no positive counterpart, so it is raised by one tick first. Custom
    // patterns write this length, without a sign.
    const TimeSpan length(std::abs(std::max(m_Ticks, -INT64_MAX)));
    if (pattern.empty() || pattern == "c") {
        // Minus 36 hours gives "-1.12:00:00". The inner calls pass longer patterns and so end in
        // the loop below.
        return fmt::format("{}{}{}{}", m_Ticks < 0 ? "-" : "",
                           GetDays() != 0 ? length.ToString("d.") : "", length.ToString("hh:mm:ss"),
                           m_Ticks % TicksPerSecond != 0 ? length.ToString(".fffffff") : "");
    }
    std::string text;
    for (Token token : Tokenise(pattern, "dhmsfF")) {
        // Days here are a full count and not a day of the month, which is why spans do not share
        // CalendarTokenText.
        if (token.count > 0 && (token.letter == 'd' || token.letter == 'h'))
            text += Padded(token.letter == 'd' ? length.GetDays() : length.GetHours(), token.count);
        else
            AppendClockToken(text, token, length);
    }
    return text;
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    for (Token token : TokeniseDate(pattern)) {
        if (const auto part = CalendarTokenText(token, *this))
            text += *part;
        else
            AppendClockToken(text, token, GetTimeOfDay());
    }
    return text;
}

// A bad text gives nothing, but an unknown one-letter pattern still throws from TokeniseDate.
std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    return DateReader(text).Read(TokeniseDate(pattern));
}

// The first combination that fits the entire text wins. "03/04/2024" is 4 March: the year-first
// form needs four leading digits, which leaves "M/d/yyyy".
std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // For a blank text npos + 1 wraps to 0, which leaves it empty.
    text = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
    for (std::string_view date : LooseDates) {
        for (std::string_view time : LooseTimes) {
            if (const auto parsed = TryParseExact(text, std::string(date).append(time)))
                return parsed;
        }
    }
    return std::nullopt;
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto parsed = TryParse(text))
        return *parsed;
    throw std::invalid_argument(fmt::format("\"{}\" is not a date", text));
}

}
