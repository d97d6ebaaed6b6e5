#include "core/PlayDays.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace core {

int DayNumber(const engine::LocalDateTime& when) {
    // Days from the civil calendar (proleptic Gregorian), with March as the first month so the
    // leap day falls at the end of the year.
    const int y = when.year - (when.month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int monthFromMarch = when.month + (when.month > 2 ? -3 : 9);
    const int dayOfYear = (153 * monthFromMarch + 2) / 5 + when.day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

engine::LocalDateTime DateOfDay(int day) {
    const int z = day + 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int dayOfEra = z - era * 146097;
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int monthFromMarch = (5 * dayOfYear + 2) / 153;
    engine::LocalDateTime date;
    date.day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    date.month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    date.year = yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0);
    return date;
}

std::string FormatDay(int day) {
    const engine::LocalDateTime date = DateOfDay(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

bool ParseDay(const std::string& text, int& day) {
    engine::LocalDateTime date;
    if (!engine::Clock::Parse(text + "T00:00:00", date)) return false;
    day = DayNumber(date);
    return true;
}

int AddSaturating(int a, int b) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
}

void MergeDay(DayTotal& into, const DayTotal& more) {
    into.plays = AddSaturating(into.plays, more.plays);
    into.stars = AddSaturating(into.stars, more.stars);
    into.seconds = AddSaturating(into.seconds, more.seconds);
    into.bestSpeed = std::max(into.bestSpeed, more.bestSpeed);
    into.bestAttention = std::max(into.bestAttention, more.bestAttention);
    into.bestArithmetic = std::max(into.bestArithmetic, more.bestArithmetic);
    into.bestIQ = std::max(into.bestIQ, more.bestIQ);
}

namespace {
template <class Days>
auto LowerBound(Days& days, int day) {
    return std::lower_bound(days.begin(), days.end(), day,
                            [](const DayTotal& total, int d) { return total.day < d; });
}
}  // namespace

void AddDay(std::vector<DayTotal>& days, const DayTotal& day) {
    // Plays come in day order, so the last day is nearly always the one.
    if (!days.empty() && days.back().day == day.day) {
        MergeDay(days.back(), day);
        return;
    }
    auto at = LowerBound(days, day.day);
    if (at != days.end() && at->day == day.day) {
        MergeDay(*at, day);
    } else {
        days.insert(at, day);
    }
}

const DayTotal* FindDay(const std::vector<DayTotal>& days, int day) {
    auto at = LowerBound(days, day);
    return at != days.end() && at->day == day ? &*at : nullptr;
}

StreakState ComputeStreak(const std::vector<DayTotal>& days, int today, int goal) {
    StreakState state;
    if (days.empty()) return state;
    goal = std::max(goal, 1);  // a goal of none would count every day ever
    auto playsOn = [&days](int day) {
        const DayTotal* total = FindDay(days, day);
        return total ? total->plays : 0;
    };
    state.todayPlays = playsOn(today);
    auto runUpTo = [&](int day) {
        if (playsOn(day) < goal) --day;
        int run = 0;
        for (; playsOn(day) >= goal; --day) ++run;
        return run;
    };
    // Plays dated after today (the clock was moved back, or was ahead for a while): the run up
    // to the last of them counts as well as the run up to today, whichever is longer.
    const int last = days.back().day;
    state.streak = std::max(runUpTo(today), last > today ? runUpTo(last) : 0);
    return state;
}

}  // namespace core
