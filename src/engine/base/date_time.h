#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A length of time, in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_Ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : m_Ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

    /// These round to the nearest millisecond, and throw on what is not a number or too large.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    constexpr int64_t GetTicks() const { return m_Ticks; }
    int GetDays() const { return int(m_Ticks / TicksPerDay); }
    int GetHours() const { return int(m_Ticks / TicksPerHour % 24); }
    int GetMinutes() const { return int(m_Ticks / TicksPerMinute % 60); }
    int GetSeconds() const { return int(m_Ticks / TicksPerSecond % 60); }
    int GetMilliseconds() const { return int(m_Ticks / TicksPerMillisecond % 1000); }

    double GetTotalDays() const { return double(m_Ticks) / TicksPerDay; }
    double GetTotalHours() const { return double(m_Ticks) / TicksPerHour; }
    double GetTotalMinutes() const { return double(m_Ticks) / TicksPerMinute; }
    double GetTotalSeconds() const { return double(m_Ticks) / TicksPerSecond; }
    double GetTotalMilliseconds() const { return double(m_Ticks) / TicksPerMillisecond; }

    /// Patterns of d, h, m, s, f and F, such as "hh\:mm". With none: "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString(std::string_view pattern = {}) const;

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_Ticks + other.m_Ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-m_Ticks); }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t m_Ticks = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A moment in the years 1 to 9999, in ticks of 100 ns since 0001-01-01. Comparison and subtraction
/// look at the ticks alone, whatever the kinds. Leaving the range throws std::out_of_range.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, Kind kind = Kind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             Kind kind = Kind::Unspecified);

    static DateTime Min() { return {}; }
    static DateTime Max() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, Kind::Utc); }
    /// These give UTC moments.
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    static int DaysInMonth(int year, int month);

    /// Reads "2024-03-09", "2024-03-09T14:05:00.1234567Z", "03/09/2024 2:05:00 PM", "9 March 2024"
    /// and their kin. A text that ends in "Z" or "GMT" gives a UTC moment, one with an offset a
    /// local one. Parse throws std::invalid_argument.
    static std::optional<DateTime> TryParse(std::string_view text);
    static DateTime Parse(std::string_view text);
    /// Reads only what ToString writes for `pattern`.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);

    int64_t GetTicks() const { return m_Ticks; }
    Kind GetKind() const { return m_Kind; }
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetDayOfYear() const;
    DayOfWeek GetDayOfWeek() const { return DayOfWeek((m_Ticks / TimeSpan::TicksPerDay + 1) % 7); }
    int GetHour() const { return GetTimeOfDay().GetHours(); }
    int GetMinute() const { return GetTimeOfDay().GetMinutes(); }
    int GetSecond() const { return GetTimeOfDay().GetSeconds(); }
    int GetMillisecond() const { return GetTimeOfDay().GetMilliseconds(); }
    TimeSpan GetTimeOfDay() const { return TimeSpan(m_Ticks % TimeSpan::TicksPerDay); }
    /// The midnight that began this day.
    DateTime GetDate() const { return *this - GetTimeOfDay(); }

    /// A local moment is converted first; an unspecified one counts as UTC.
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;
    /// Each takes an unspecified moment to be of the other kind.
    DateTime ToLocal() const;
    DateTime ToUtc() const;
    DateTime WithKind(Kind kind) const { return DateTime(m_Ticks, kind); }
    /// How far this moment's clock is ahead of UTC.
    TimeSpan GetUtcOffset() const { return *this - ToUtc(); }

    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double count) const {
        return *this + TimeSpan::FromMilliseconds(count);
    }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// The day is cut back to the last of the new month where need be.
    DateTime AddMonths(int count) const;
    DateTime AddYears(int count) const { return AddMonths(12 * count); }

    /// A custom pattern ("yyyy-MM-dd HH:mm") or one standard letter: d D f F g G M o r s t T u Y.
    /// "o" is the round-trip form; with none, "MM/dd/yyyy HH:mm:ss".
    std::string ToString(std::string_view pattern = {}) const;

    DateTime operator+(TimeSpan span) const { return AddTicks(span.GetTicks()); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.GetTicks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    bool operator==(const DateTime& other) const { return m_Ticks == other.m_Ticks; }
    auto operator<=>(const DateTime& other) const { return m_Ticks <=> other.m_Ticks; }

private:
    int64_t m_Ticks = 0;
    Kind m_Kind = Kind::Unspecified;
};

}
