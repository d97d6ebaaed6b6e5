/*
 * Turns calendar dates into a count of days since 1970 and back, so that adding seconds or taking
 * a difference is plain integer arithmetic. AddSeconds goes through ToSeconds, splits the sum into
 * days and a remainder with FloorDiv, and rebuilds the date with CivilFromDays. Parse accepts what
 * Format writes for valid dates in the years 0 to 9999. Now reads the system clock unless
 * SetOverride has put a value in fixedNow.
 */
#include "engine/platform/Clock.h"

#include <cstdio>
#include <ctime>
#include <optional>

namespace engine {
namespace {

std::optional<LocalDateTime> fixedNow;

constexpr long long SECONDS_PER_DAY = 86400;

bool IsLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : DAYS[m - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
long long DaysFromCivil(int y, int m, int d) {
    // January and February count as the last months of the year before, which puts the leap day at
    // the year's end: 1970-01-01 becomes y 1969, doy 306, doe 135080, and the result is 0.
    y -= m <= 2;
    // Division truncates towards zero, so a negative year is shifted by 399 first: year -1 belongs
    // to era -1, not 0.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(long long z, LocalDateTime& t) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // mp counts months from March, so a January or February date gets back the year that
    // DaysFromCivil took off.
    t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2));
}

long long ToSeconds(const LocalDateTime& t) {
    return DaysFromCivil(t.year, t.month, t.day) * SECONDS_PER_DAY + t.hour * 3600LL +
           t.minute * 60LL + t.second;
}

// Rounds down where / rounds towards zero: -1 second is day -1 with 86399 left over, 23:59:59 of
// the day before, rather than day 0 with a negative time.
long long FloorDiv(long long a, long long b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

}  // namespace

LocalDateTime Clock::Now() {
    if (fixedNow) return *fixedNow;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string Clock::Format(const LocalDateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

bool Clock::Parse(std::string_view text, LocalDateTime& out) {
    // The fixed positions read below, up to index 18, rely on this length.
    if (text.size() != 19) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char expected = i == 4 || i == 7     ? '-'
                              : i == 10            ? 'T'
                              : i == 13 || i == 16 ? ':'
                                                   : '0';
        const bool ok = expected == '0' ? text[i] >= '0' && text[i] <= '9' : text[i] == expected;
        if (!ok) return false;
    }
    // Every character of a field is a digit, checked above.
    auto number = [&](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    const LocalDateTime t{number(0, 4),  number(5, 2),  number(8, 2),
                          number(11, 2), number(14, 2), number(17, 2)};
    // The month is checked before the day because DaysInMonth indexes its table with it.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month))
        return false;
    // No lower bounds are needed, as digits alone cannot give a negative number. A leap second,
    // 60, is refused.
    if (t.hour > 23 || t.minute > 59 || t.second > 59) return false;
    out = t;
    return true;
}

LocalDateTime Clock::AddSeconds(const LocalDateTime& t, long long seconds) {
    const long long total = ToSeconds(t) + seconds;
    const long long days = FloorDiv(total, SECONDS_PER_DAY);
    const long long rest = total - days * SECONDS_PER_DAY;
    LocalDateTime result;
    CivilFromDays(days, result);
    result.hour = static_cast<int>(rest / 3600);
    result.minute = static_cast<int>(rest / 60 % 60);
    result.second = static_cast<int>(rest % 60);
    return result;
}

long long Clock::SecondsBetween(const LocalDateTime& from, const LocalDateTime& to) {
    return ToSeconds(to) - ToSeconds(from);
}

void Clock::SetOverride(const LocalDateTime* fixed) {
    if (fixed) {
        fixedNow = *fixed;
    } else {
        fixedNow.reset();
    }
}

}  // namespace engine
