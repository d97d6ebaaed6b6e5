/*
 * Tests the history of plays: saving and reading it back, folding old records into day totals,
 * holding values read from the file to their ranges, setting damaged files aside, and working out
 * the daily streak. PlayHistory is static, so the fixture points the save path at a temporary
 * directory and resets the history around each test. Tests either record plays under an overridden
 * clock or write a history file by hand, then reset and read again. The streak and day number
 * tests need no file and work on plain values.
 */
#include "core/PlayHistory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>

#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Time.h"
#include "support/FixtureData.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using core::DayTotal;
using core::PlayHistory;
using core::PlayMode;
using core::PlayRecord;

// A moment in December 2026. Noon is the default, which keeps tests that care only about the day
// well away from midnight.
engine::LocalDateTime At(int day, int hour = 12, int minute = 0) {
    return {2026, 12, day, hour, minute, 0};
}

class PlayHistoryTest : public testing::Test {
public:
    PlayHistoryTest() {
        // The path comes before any use of the history, so that its file is looked for and written
        // in the temporary directory.
        engine::Paths::Configure("", saves.path());
        PlayHistory::Reset();
        quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    }
    ~PlayHistoryTest() override {
        // History, clock, game time and log sink are all shared by the whole process, so each is
        // put back, or the next test would start from this one's state.
        PlayHistory::Reset();
        engine::Clock::SetOverride(nullptr);
        engine::Time::Reset();
        engine::Log::SetSink(quiet);
    }

protected:
    // Record takes its date from the clock, which is why the records passed in leave `when` unset
    // while the expected ones carry it.
    void PlayAt(const engine::LocalDateTime& when, PlayRecord record) {
        engine::Clock::SetOverride(&when);
        PlayHistory::Record(record);
    }
    // What the next start of the game reads back.
    void Restart() {
        // The file is written in the background. A reset before the write is finished could let
        // the next read find the older file, or none.
        engine::BackgroundWriter::WaitUntilWritten();
        PlayHistory::Reset();
    }
    std::string FilePath() const { return saves.File(PlayHistory::FILE_NAME); }

    testing_support::TempDir saves;
    engine::Log::Sink quiet;
};

TEST_F(PlayHistoryTest, EachModeKeepsItsFieldsAcrossARestart) {
    engine::Time::time = 100.0;
    PlayHistory::StartClock();
    // 142.6 less the 100.0 at the start gives 42.6 s, which is stored as 42 whole seconds.
    engine::Time::time = 142.6;
    PlayAt(At(24, 9, 5), {.mode = PlayMode::Quiz,
                          .category = 2,
                          .test = 1,
                          .level = 4,
                          .stars = 3,
                          .speed = 640,
                          .score = 900});
    // The record before has used up the started clock, and no StartClock follows it, so the plays
    // from here on add no seconds.
    PlayAt(At(24, 9, 10), {.mode = PlayMode::Arithmetic, .test = 3, .score = 57});
    PlayAt(At(24, 9, 20), {.mode = PlayMode::IQTest, .test = 1, .score = 112});
    PlayAt(At(24, 9, 30), {.mode = PlayMode::Riddle, .level = 17, .score = 1});
    Restart();

    const std::vector<PlayRecord>& records = PlayHistory::Records();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0], (PlayRecord{.when = At(24, 9, 5),
                                      .mode = PlayMode::Quiz,
                                      .category = 2,
                                      .test = 1,
                                      .level = 4,
                                      .stars = 3,
                                      .speed = 640,
                                      .score = 900,
                                      .seconds = 42}));
    // Only a started clock counts seconds.
    EXPECT_EQ(
        records[1],
        (PlayRecord{.when = At(24, 9, 10), .mode = PlayMode::Arithmetic, .test = 3, .score = 57}));
    EXPECT_EQ(records[2].mode, PlayMode::IQTest);
    EXPECT_EQ(records[2].score, 112);
    EXPECT_EQ(records[3].mode, PlayMode::Riddle);
    EXPECT_EQ(records[3].level, 17);

    const std::vector<DayTotal> days = PlayHistory::Days();
    ASSERT_EQ(days.size(), 1u);
    // Four plays of one day in one total. Only the quiz brings stars, seconds and speed, and its
    // score of 900 becomes bestAttention. 57 and 112 come from the arithmetic and IQ plays. The
    // riddle raises the play count and nothing else, as its score has no best value here.
    EXPECT_EQ(days[0], (DayTotal{.day = core::DayNumber(At(24)),
                                 .plays = 4,
                                 .stars = 3,
                                 .seconds = 42,
                                 .bestSpeed = 640,
                                 .bestAttention = 900,
                                 .bestArithmetic = 57,
                                 .bestIQ = 112}));
    // The file names the mode in words, so the text is part of the format and renaming it would
    // break existing files.
    EXPECT_NE(fixtures::ReadFile(FilePath()).find("\"mode\":\"iq_test\""), std::string::npos);
}

// A history file of `count` quiz records at noon: the first three on the 1st, then half on the
// 2nd and the rest on the 3rd, two stars each.
std::string HistoryOf(std::size_t count) {
    std::string text = "{\"version\":1,\"days\":[],\"records\":[";
    for (std::size_t i = 0; i < count; ++i) {
        // With a count of 10, records 0 to 2 fall on the 1st, 3 and 4 on the 2nd, and 5 to 9 on
        // the 3rd. Dates never go back as the index rises, so the oldest records come first.
        const int day = i < 3 ? 1 : (i < count / 2 ? 2 : 3);
        text += std::string(i ? "," : "") + "{\"at\":\"2026-12-0" + std::to_string(day) +
                "T12:00:00\",\"mode\":\"quiz\",\"category\":0,\"test\":0,\"level\":0,"
                "\"stars\":2,\"speed\":" +
                std::to_string(i % 7) + ",\"score\":0,\"seconds\":1}";
    }
    return text + "]}";
}

TEST_F(PlayHistoryTest, PastTheBoundTheOldestRecordsFoldIntoTheirDays) {
    // Four plays past the bound with the next one: the three of the 1st and one of the 2nd fold.
    ASSERT_TRUE(engine::Files::WriteAllText(FilePath(), HistoryOf(PlayHistory::MAX_RECORDS + 3)));
    // Forgets what is held in memory, so that Load reads the file just written.
    PlayHistory::Reset();
    const auto loadStart = std::chrono::steady_clock::now();
    PlayHistory::Load();
    std::printf(
        "loading a full history: %.2f ms at start-up\n",
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loadStart)
            .count());
    // Taken before the new play as the reference. Folding moves plays from records to day totals
    // but must not change any sum, so the new play is all that is added by hand below.
    std::vector<DayTotal> expected = PlayHistory::Days();
    const auto start = std::chrono::steady_clock::now();
    PlayAt(At(3, 18), {.mode = PlayMode::Quiz, .stars = 1, .speed = 800});
    std::printf("a record on a full history: %.2f ms on the frame\n",
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
    // The new play falls on the 3rd, the last day in the list. Its speed of 800 beats the 0 to 6
    // of the written records, and with no clock started it adds no seconds.
    expected.back().plays += 1;
    expected.back().stars += 1;
    expected.back().bestSpeed = 800;
    Restart();

    EXPECT_EQ(PlayHistory::Records().size(), PlayHistory::MAX_RECORDS);
    // MAX_RECORDS + 3 records and one new play are four too many. The three of the 1st fold into 3
    // plays, 3 × 2 = 6 stars, 3 seconds and a best speed of 2 (from 0, 1 and 2). The fourth is the
    // first play of the 2nd.
    ASSERT_EQ(PlayHistory::FoldedDays().size(), 2u);
    EXPECT_EQ(
        PlayHistory::FoldedDays()[0],
        (DayTotal{
            .day = core::DayNumber(At(1)), .plays = 3, .stars = 6, .seconds = 3, .bestSpeed = 2}));
    EXPECT_EQ(PlayHistory::FoldedDays()[1].plays, 1);
    // The 2nd is now split, with one play folded and the rest still records, so Days has to join
    // both sources into one total per day.
    EXPECT_EQ(PlayHistory::Days(), expected);
}

TEST_F(PlayHistoryTest, AFileFarPastTheBoundIsFoldedAsItLoadsAndKeepsEveryPlay) {
    const std::size_t count = 10 * PlayHistory::MAX_RECORDS;
    ASSERT_TRUE(engine::Files::WriteAllText(FilePath(), HistoryOf(count)));
    PlayHistory::Reset();
    PlayHistory::Load();

    EXPECT_EQ(PlayHistory::Records().size(), PlayHistory::MAX_RECORDS);
    // The last record written had index count - 1. Finding its speed at the end shows that the
    // newest records are kept and the oldest folded.
    EXPECT_EQ(PlayHistory::Records().back().speed, static_cast<int>((count - 1) % 7));
    const std::vector<DayTotal> days = PlayHistory::Days();
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[0].plays, 3);
    // All plays but the three of the 1st. Only the sum is checked, so the test doesn't depend on
    // how HistoryOf splits the other two days.
    EXPECT_EQ(days[1].plays + days[2].plays, static_cast<int>(count) - 3);
    EXPECT_EQ(days[2].stars, 2 * days[2].plays);
}

TEST_F(PlayHistoryTest, FieldsBeyondWhatPlayGivesAreHeldToItAndSumsSaturate) {
    // Values are held to the range of their field: 99999999999 stars become 3, speed 5000 becomes
    // 900, a score of -4 becomes 0, and a billion seconds become one day. Fields that a mode
    // doesn't use are dropped, so the arithmetic record loses its 3 stars and its speed of 700.
    // The star count doesn't even fit an int, so it must be held before it is narrowed.
    const struct {
        const char* record;
        PlayRecord expected;
    } cases[] = {
        {R"("mode":"quiz","stars":99999999999,"speed":5000,"score":-4,"seconds":1000000000)",
         {.mode = PlayMode::Quiz, .stars = 3, .speed = 900, .seconds = 24 * 3600}},
        {R"("mode":"arithmetic","stars":3,"speed":700,"score":5000000,"seconds":-1)",
         {.mode = PlayMode::Arithmetic, .score = 1'000'000}},
        {R"("mode":"iq_test","stars":0,"speed":0,"score":500,"seconds":0)",
         {.mode = PlayMode::IQTest, .score = 160}},
        {R"("mode":"riddle","stars":0,"speed":0,"score":7,"seconds":0)",
         {.mode = PlayMode::Riddle, .score = 1}},
    };
    // The day total is held to limits as well: speed 901 becomes 900, attention -1 becomes 0 and
    // iq 161 becomes 160, while the star sum stops at INT_MAX.
    std::string file =
        R"({"version":1,"days":[)"
        R"({"date":"2026-12-01","plays":2147483647,"stars":99999999999,)"
        R"("seconds":2147483647,"speed":901,"attention":-1,"arithmetic":7,"iq":161}],)"
        R"("records":[)";
    // The loop variable refers into the array, so its address equals the start of the array for
    // the first row alone, which takes no comma before it.
    for (const auto& c : cases)
        file += std::string(&c == cases ? "" : ",") +
                R"({"at":"2026-12-01T12:00:00","category":0,"test":0,"level":0,)" + c.record + "}";
    ASSERT_TRUE(engine::Files::WriteAllText(FilePath(), file + "]}"));
    // No Load follows: the first access after a reset reads the file by itself.
    PlayHistory::Reset();

    ASSERT_EQ(PlayHistory::Records().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        PlayRecord expected = cases[i].expected;
        expected.when = At(1);
        EXPECT_EQ(PlayHistory::Records()[i], expected) << cases[i].record;
    }
    ASSERT_EQ(PlayHistory::FoldedDays().size(), 1u);
    EXPECT_EQ(PlayHistory::FoldedDays()[0], (DayTotal{.day = core::DayNumber(At(1)),
                                                      .plays = INT_MAX,
                                                      .stars = INT_MAX,
                                                      .seconds = INT_MAX,
                                                      .bestSpeed = 900,
                                                      .bestArithmetic = 7,
                                                      .bestIQ = 160}));
    // The day's four records add to totals already at the top.
    const std::vector<DayTotal> days = PlayHistory::Days();
    ASSERT_EQ(days.size(), 1u);
    // Plain int addition would overflow here, which is undefined in C++, so the sums have to stop
    // at INT_MAX.
    EXPECT_EQ(days[0].plays, INT_MAX);
    EXPECT_EQ(days[0].stars, INT_MAX);
    EXPECT_EQ(days[0].seconds, INT_MAX);
    // The best value is the larger of both sources: 7 from the folded day, 1'000'000 from the
    // arithmetic record.
    EXPECT_EQ(days[0].bestArithmetic, 1'000'000);
}

TEST_F(PlayHistoryTest, ADamagedFileIsSetAsideAndANewHistoryStarts) {
    // Three kinds of damage: valid JSON with an unknown mode, text that breaks off, and a root
    // that is a list instead of an object.
    for (const char* damaged : {"{\"version\":1,\"days\":[],\"records\":[{\"mode\":\"chess\"}]}",
                                "{\"version\":1,\"days\":[", "[]"}) {
        ASSERT_TRUE(engine::Files::WriteAllText(FilePath(), damaged));
        PlayHistory::Reset();
        // Recording is the first access after the reset, so the damaged file is met here and must
        // not stop the new play from being kept.
        PlayAt(At(5), {.mode = PlayMode::Riddle, .score = 0});
        EXPECT_EQ(PlayHistory::Records().size(), 1u) << damaged;
        Restart();
        // Still one after a restart, so the new file was written and can be read.
        EXPECT_EQ(PlayHistory::Records().size(), 1u) << damaged;
    }
    int setAside = 0;
    for (const auto& entry : fs::directory_iterator(saves.path()))
        setAside += entry.path().filename().string().find(engine::Files::DAMAGED_SUFFIX) !=
                    std::string::npos;
    // One file set aside for each round. All three came from the same file name, so a later one
    // must not replace an earlier one.
    EXPECT_EQ(setAside, 3);
}

// One row of the streak table: the plays by day, the day taken as today, the goal, and the two
// values expected from ComputeStreak.
struct StreakCase {
    const char* name;
    std::vector<std::pair<int, int>> plays;  // day of December, plays that day
    int today;
    int goal;
    int streak;
    int todayPlays;
};

TEST(DailyStreak, CountsConsecutiveDaysWithTheGoalMet) {
    // A day counts when its plays reach the goal. Today may still fall short without ending the
    // run: with 3, 3 and 1 plays on the 22nd to 24th and a goal of 3, the streak is 2. Days after
    // today count if they join the run, so with today on the 23rd, the 22nd to 24th give 3. A lone
    // play on the 29th, past a gap, changes nothing.
    const StreakCase cases[] = {
        {"no play yet", {}, 24, 3, 0, 0},
        {"met three days running", {{22, 3}, {23, 4}, {24, 3}}, 24, 3, 3, 3},
        {"today not met yet keeps the streak", {{22, 3}, {23, 3}, {24, 1}}, 24, 3, 2, 1},
        {"a missed day breaks it", {{20, 5}, {22, 5}, {23, 5}}, 24, 5, 2, 0},
        {"a day short of the goal breaks it", {{21, 5}, {22, 4}, {23, 5}}, 24, 5, 1, 0},
        {"yesterday missed: no streak", {{21, 5}, {22, 5}}, 24, 5, 0, 0},
        // 23:58 and 00:02: the plays count on their own local days.
        {"two plays across midnight", {{22, 3}, {23, 2}, {24, 1}}, 24, 3, 0, 1},
        // The clock moved back a day after playing on the 24th: nothing is lost.
        {"the clock moved back", {{22, 3}, {23, 3}, {24, 3}}, 23, 3, 3, 3},
        // Ahead by a week on the 22nd for one play, then right again: today's run goes on.
        {"the clock ahead for a while", {{21, 3}, {22, 3}, {23, 3}, {24, 3}, {29, 1}}, 24, 3, 4, 3},
        {"the goal of ten", {{23, 10}, {24, 9}}, 24, 10, 1, 9},
    };
    for (const StreakCase& c : cases) {
        // Days without plays get no entry, so ComputeStreak has to see a missed day as a gap
        // between day numbers and not as a total of zero.
        std::vector<DayTotal> days;
        for (auto [day, plays] : c.plays)
            days.push_back({.day = core::DayNumber(At(day)), .plays = plays});
        const core::StreakState state =
            core::ComputeStreak(days, core::DayNumber(At(c.today)), c.goal);
        EXPECT_EQ(state.streak, c.streak) << c.name;
        EXPECT_EQ(state.todayPlays, c.todayPlays) << c.name;
    }
}

TEST(DayNumbers, RoundTripAcrossMonthsAndLeapYears) {
    for (const engine::LocalDateTime date :
         {engine::LocalDateTime{1970, 1, 1}, {2024, 2, 29}, {2026, 12, 31}, {2027, 1, 1}}) {
        const int day = core::DayNumber(date);
        // The dates have no time of day, and a day number can't carry one, so the round trip gives
        // back an equal value.
        EXPECT_EQ(core::DateOfDay(day), date);
        // Starts at a value that none of the dates has, so a ParseDay that returned true without
        // writing its result would fail below.
        int parsed = -1;
        EXPECT_TRUE(core::ParseDay(core::FormatDay(day), parsed));
        EXPECT_EQ(parsed, day);
    }
    // Neighbouring days differ by exactly one even across the new year, and day 0 is 1 January
    // 1970. Counting streaks relies on such steps of one.
    EXPECT_EQ(core::DayNumber({2027, 1, 1}) - core::DayNumber({2026, 12, 31}), 1);
    EXPECT_EQ(core::DayNumber({1970, 1, 1}), 0);
}

}  // namespace
