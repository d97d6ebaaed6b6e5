#pragma once
// The local date and time, its text form, and calendar arithmetic on it. Dates are wall-clock
// values in the player's time zone; differences count calendar seconds between them, so a
// daylight-saving change does not make a day last 23 or 25 hours.

#include <string>

namespace engine {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool operator==(const LocalDateTime&) const = default;
};

class Clock {
public:
    static LocalDateTime Now();
    // "2026-12-23T14:05:09" (ISO 8601, local time, to the second): the same in every culture, so
    // a stored date stays readable whatever language the system switches to.
    static std::string Format(const LocalDateTime& t);
    // False (and `out` untouched) unless the text is exactly that form and a real date.
    static bool Parse(std::string_view text, LocalDateTime& out);
    static LocalDateTime AddSeconds(const LocalDateTime& t, long long seconds);
    // `to` minus `from`; negative when `to` is earlier.
    static long long SecondsBetween(const LocalDateTime& from, const LocalDateTime& to);
    // Tests fix the clock; nullptr returns to the real one.
    static void SetOverride(const LocalDateTime* fixed);
};

}  // namespace engine
