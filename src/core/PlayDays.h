#pragma once
// Calendar days of play: what a day of the history adds up to, the day number of a local date,
// and the daily goal's streak over those days. Pure functions over values; no state.

#include <string>
#include <vector>

#include "engine/platform/Clock.h"

namespace core {

// A local calendar day as a count of days since 1970-01-01, so that days subtract.
int DayNumber(const engine::LocalDateTime& when);
engine::LocalDateTime DateOfDay(int day);
// "2026-12-24"; false (and `day` untouched) unless the text is that form and a real date.
std::string FormatDay(int day);
bool ParseDay(const std::string& text, int& day);

// What one day of play adds up to: every finished level, test and judged riddle counts as one
// play. The bests are 0 when that day had no play of their mode.
struct DayTotal {
    int day = 0;
    int plays = 0;
    int stars = 0;
    int seconds = 0;
    int bestSpeed = 0;
    int bestAttention = 0;
    int bestArithmetic = 0;
    int bestIQ = 0;
    bool operator==(const DayTotal&) const = default;
};

// a + b, held at the ends of int's range: sums over a long or damaged history never wrap.
int AddSaturating(int a, int b);
// Adds `more` (of the same day) into `into`.
void MergeDay(DayTotal& into, const DayTotal& more);
// Adds the day into `days` (sorted by day), merging it with the same day when there is one.
void AddDay(std::vector<DayTotal>& days, const DayTotal& day);
// The total of the day in `days` (sorted by day), or nullptr.
const DayTotal* FindDay(const std::vector<DayTotal>& days, int day);

struct StreakState {
    int streak = 0;      // consecutive days with the goal met, up to the current day
    int todayPlays = 0;  // plays dated today
};

// `days` sorted by day. The streak runs up to today or, when plays are dated later (the clock
// was moved back, or was ahead for a while), up to the last day played, whichever run is
// longer: a changed clock never breaks it. A day still short of the goal at the end of the run
// does not break it either: the run counts up to the day before.
StreakState ComputeStreak(const std::vector<DayTotal>& days, int today, int goal);

}  // namespace core
