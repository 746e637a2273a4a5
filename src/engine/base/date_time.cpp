/*
 * Does calendar and clock arithmetic on a single count of ticks since 0001-01-01, leaving leap
 * years and month lengths to std::chrono. The field constructor turns a date into ticks and
 * CalendarDay turns ticks back, both shifting by the days between year 1 and 1970. Arithmetic that
 * leaves the range throws, while conversion between UTC and local time clamps to it.
 */
#include "engine/base/date_time.h"

#include <ctime>

namespace Engine {

namespace {

namespace chrono = std::chrono;

constexpr int64_t UnixEpochDays = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;

[[noreturn]] void ThrowOutOfRange() {
    throw std::out_of_range("The date or time is out of range");
}

chrono::year_month_day CalendarDay(int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::TicksPerDay - UnixEpochDays));
}

// Each side is divided before subtracting, so moments before 1970 round down: half a second before
// the epoch gives -1, to which ToUnixMilliseconds adds 500 for -500.
int64_t SecondsSinceEpoch(int64_t ticks) {
    return ticks / TimeSpan::TicksPerSecond - DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
}

int64_t LocalOffsetAt(int64_t utcTicks) {
    const time_t seconds = SecondsSinceEpoch(utcTicks);
    tm parts{};
    // localtime_r need not look at the zone setting by itself.
    tzset();
    localtime_r(&seconds, &parts);
    return parts.tm_gmtoff * TimeSpan::TicksPerSecond;
}

// The first and last hours of the range may cross its edge when shifted by an offset; they stop
// there and do not throw.
DateTime Clamped(int64_t ticks, DateTime::Kind kind) {
    return DateTime(std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks), kind);
}

DateTime AfterEpoch(int64_t count, int64_t ticksEach) {
    int64_t ticks = 0;
    if (__builtin_mul_overflow(count, ticksEach, &ticks))
        ThrowOutOfRange();
    return DateTime::UnixEpoch().AddTicks(ticks);
}

}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    constexpr double Limit = double(INT64_MAX / TicksPerMillisecond);
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(std::abs(milliseconds) < Limit))
        ThrowOutOfRange();
    return TimeSpan(std::llround(milliseconds) * TicksPerMillisecond);
}

DateTime::DateTime(int64_t ticks, Kind kind) : m_Ticks(ticks), m_Kind(kind) {
    if (ticks < 0 || ticks > MaxTicks)
        ThrowOutOfRange();
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind)
    : m_Kind(kind) {
    // As unsigned, a negative value becomes huge, so one comparison checks both ends. DaysInMonth
    // throws for a bad year or month.
    if (day < 1 || day > DaysInMonth(year, month) || unsigned(hour) > 23 || unsigned(minute) > 59 ||
        unsigned(second) > 59)
        ThrowOutOfRange();
    const chrono::sys_days date = chrono::year(year) / month / day;
    m_Ticks = (date.time_since_epoch().count() + UnixEpochDays) * TimeSpan::TicksPerDay +
              TimeSpan(hour, minute, second).GetTicks();
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return AfterEpoch(seconds, TimeSpan::TicksPerSecond);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    return AfterEpoch(milliseconds, TimeSpan::TicksPerMillisecond);
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        ThrowOutOfRange();
    return int(unsigned((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::GetYear() const {
    return int(CalendarDay(m_Ticks).year());
}

int DateTime::GetMonth() const {
    return int(unsigned(CalendarDay(m_Ticks).month()));
}

int DateTime::GetDay() const {
    return int(unsigned(CalendarDay(m_Ticks).day()));
}

int DateTime::GetDayOfYear() const {
    return (*this - DateTime(GetYear(), 1, 1)).GetDays() + 1;
}

int64_t DateTime::ToUnixSeconds() const {
    return SecondsSinceEpoch(m_Kind == Kind::Local ? ToUtc().m_Ticks : m_Ticks);
}

int64_t DateTime::ToUnixMilliseconds() const {
    return ToUnixSeconds() * 1000 + GetMillisecond();
}

DateTime DateTime::ToLocal() const {
    return m_Kind == Kind::Local ? *this : Clamped(m_Ticks + LocalOffsetAt(m_Ticks), Kind::Local);
}

DateTime DateTime::ToUtc() const {
    if (m_Kind == Kind::Utc)
        return *this;
    // The offset depends on the moment sought, so a first guess finds the right side of a change.
    const int64_t guess = m_Ticks - LocalOffsetAt(m_Ticks);
    return Clamped(m_Ticks - LocalOffsetAt(guess), Kind::Utc);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Checked before adding, because the sum could overflow. A negative count cannot overflow, and
    // the constructor refuses a result below zero.
    if (ticks > MaxTicks)
        ThrowOutOfRange();
    return DateTime(m_Ticks + ticks, m_Kind);
}

DateTime DateTime::AddMonths(int count) const {
    // Months count from zero here: January 2024 plus 1 is 24,289, which splits into year 2024 and
    // month 2, and day 31 is cut to 29.
    const int64_t months = int64_t(GetYear()) * 12 + GetMonth() - 1 + count;
    const int year = int(months / 12);
    const int month = int(months % 12) + 1;
    const int day = std::min(GetDay(), DaysInMonth(year, month));
    return DateTime(year, month, day, 0, 0, 0, m_Kind) + GetTimeOfDay();
}

}
