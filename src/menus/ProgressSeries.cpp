/*
 * Turns the play history into 30 values per chart in a single pass: one iterator over the records
 * moves forward beside the calendar date, so neither ever steps back.
 */
#include "menus/ProgressSeries.h"

#include <algorithm>

#include "core/Localized.h"

namespace menus {
namespace {
int BestIn(const core::DayTotal& day, std::size_t which) {
    switch (static_cast<BestOf>(which)) {
        case BestOf::Speed:
            return day.bestSpeed;
        case BestOf::Attention:
            return day.bestAttention;
        case BestOf::Arithmetic:
            return day.bestArithmetic;
        case BestOf::IQ:
            return day.bestIQ;
    }
    return 0;
}

void KeepBests(const core::DayTotal& day, std::array<int, ProgressSeries::BESTS>& bests) {
    for (std::size_t b = 0; b < bests.size(); ++b) bests[b] = std::max(bests[b], BestIn(day, b));
}
}  // namespace

// The records must be in ascending order of day, since each loop stops at the first one too late
// for it. With today at 100 the window runs from 71 to 100.
ProgressSeries ProgressSeries::Compute(const std::vector<core::DayTotal>& days, int today) {
    ProgressSeries series;
    series.firstDay = today - (DAYS - 1);
    std::array<int, BESTS> bestSoFar{};
    auto day = days.begin();
    // Days before the window count towards the bests only.
    for (; day != days.end() && day->day < series.firstDay; ++day) KeepBests(*day, bestSoFar);
    int date = series.firstDay;
    for (std::size_t i = 0; i < series.plays.size(); ++i, ++date) {
        // Days after today (a clock moved back) wait until their day comes.
        for (; day != days.end() && day->day <= date; ++day) {
            // Added, not assigned, so several records for one date count together.
            series.plays[i] = core::AddSaturating(series.plays[i], day->plays);
            series.stars[i] = core::AddSaturating(series.stars[i], day->stars);
            KeepBests(*day, bestSoFar);
        }
        series.anyPlay = series.anyPlay || series.plays[i] > 0;
        // Written on dates without a record too, so a best of 40 stays at 40 until a later day
        // beats it.
        for (std::size_t b = 0; b < bestSoFar.size(); ++b) series.bests[b][i] = bestSoFar[b];
    }
    return series;
}

std::string ShortDate(int day) {
    const engine::LocalDateTime date = core::DateOfDay(day);
    char key[] = "month_00";
    // Fills the two digits in place: March gives month_03, December month_12.
    key[6] = static_cast<char>('0' + date.month / 10);
    key[7] = static_cast<char>('0' + date.month % 10);
    // A no-break space: the date never splits over two lines.
    return std::to_string(date.day) + "\u00a0" + core::Localized(key);
}

}  // namespace menus
