#pragma once
// What the progress page draws, worked out from the days of the play history: plays and stars
// on each of the last 30 days, and the best so far of speed, attention, arithmetic score and IQ
// at the end of each of those days. Pure values; computed when the page opens.

#include <array>
#include <string>
#include <vector>

#include "core/PlayDays.h"

namespace menus {

enum class BestOf { Speed, Attention, Arithmetic, IQ };

struct ProgressSeries {
    static constexpr int DAYS = 30;
    static constexpr int BESTS = 4;  // BestOf's values

    int firstDay = 0;  // the oldest day shown; the last is today
    bool anyPlay = false;
    std::array<int, DAYS> plays{};
    std::array<int, DAYS> stars{};
    // 0 until the first play of that mode.
    std::array<std::array<int, DAYS>, BESTS> bests{};

    static ProgressSeries Compute(const std::vector<core::DayTotal>& days, int today);
};

// "24 Dec" / "24 déc.": the day of the month and the language's short month name.
std::string ShortDate(int day);

}  // namespace menus
