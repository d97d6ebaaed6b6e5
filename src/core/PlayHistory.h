#pragma once
// The player's play history: one record per finished quiz level, arithmetic test, IQ test and
// judged riddle, kept in "History.json" in the save folder beside (never inside) the save.
// Loaded on first use and again whenever the save folder changes, in one pass without building a
// document; each record is written through at once with the atomic background write, so a crash
// loses none. Past MAX_RECORDS the oldest records fold into daily totals, when a play is recorded
// and when a longer file is loaded, so the history stays bounded and the graphs keep every day.
// Every field read is held to what play can produce. A damaged file is set aside (renamed, never
// deleted) and a new history starts. A history that cannot be written is told once
// (WriteFailureNotice) and written again with the next record. Main thread only.

#include <string>
#include <vector>

#include "core/PlayDays.h"
#include "engine/platform/Clock.h"

namespace core {

enum class PlayMode { Quiz, Arithmetic, IQTest, Riddle };

struct PlayRecord {
    engine::LocalDateTime when;
    PlayMode mode = PlayMode::Quiz;
    int category = 0;  // quiz: the category; other modes 0
    int test = 0;      // quiz, arithmetic, IQ test: the test
    int level = 0;     // quiz: the level; riddle: the riddle
    int stars = 0;     // quiz only
    int speed = 0;     // quiz only
    // Quiz: attention; arithmetic: the score; IQ test: the IQ; riddle: 1 when solved, else 0.
    int score = 0;
    int seconds = 0;  // of game time, from the first question to the result
    bool operator==(const PlayRecord&) const = default;
};

class PlayHistory {
public:
    static constexpr const char* FILE_NAME = "History.json";
    static constexpr std::size_t MAX_RECORDS = 10000;
    static constexpr int FILE_VERSION = 1;
    static constexpr int MAX_SECONDS = 24 * 3600;  // of one play

    // Reads the file now unless it is loaded: the start-up screen calls it beside the save's
    // load, so no later frame waits for the disk but to write.
    static void Load();
    // Marks the start of a play: the next record counts its seconds from here.
    static void StartClock();
    // Dates the record now, counts its seconds, appends it and writes the history.
    static void Record(PlayRecord record);

    static const std::vector<PlayRecord>& Records();
    // The days folded out of the records, oldest first.
    static const std::vector<DayTotal>& FoldedDays();
    // Every day played, oldest first: the folded days and the records added up by day.
    static std::vector<DayTotal> Days();

    static const char* ModeName(PlayMode mode);
    // Forgets the loaded history so the next use loads it again.
    static void Reset();
};

// The day the record adds to its day's total.
DayTotal DayOf(const PlayRecord& record);

}  // namespace core
