#pragma once
// A reward paid at most once a day (the wheel's spin, a share's coins), kept as the date it was
// last paid under a key of the preferences store. Due when a whole day has passed since; a date
// that cannot be read, or more than a day ahead (a clock once set a year on), is rewritten as
// due rather than locking the reward out. A value type: each user makes one where it needs it.

#include <string>

namespace economy {

class DailyAllowance {
public:
    static constexpr long long SECONDS_PER_DAY = 24LL * 60 * 60;

    explicit DailyAllowance(const char* prefsKey) : key(prefsKey) {}

    // Whether the reward may be paid now; an unusable date is rewritten as due (and logged).
    bool IsDue() const;
    // The reward has been paid now: the next one is a day away.
    void Spend() const;
    // Dated two days back: due at once.
    void MakeDue() const;

private:
    std::string key;
};

}  // namespace economy
