#pragma once
// The local date and time, and its text form.

#include <string>

namespace engine {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool operator==(const LocalDateTime&) const = default;
};

class Clock {
public:
    static LocalDateTime Now();
    // "2026-12-23 14:05:09": stable across locales, so it can be stored and parsed back.
    static std::string Format(const LocalDateTime& t);
    static bool Parse(const std::string& text, LocalDateTime& out);
    // Tests fix the clock; nullptr returns to the real one.
    static void SetOverride(const LocalDateTime* fixed);
};

}  // namespace engine
