/*
 * Plays the main menu with a prepared play history on a fixed day, and checks the daily goal in
 * the header, its chooser in the options and the progress page of the statistics panel. Each test
 * writes its history file and then boots, since the game has to start with that history. Layout
 * tests repeat this for several languages and text sizes. The clock, the loaded history and the
 * stored preferences are shared by the whole program, so the tests put them back.
 */
#include "menus/DailyGoal.h"

#include <gtest/gtest.h>

#include "core/PlayHistory.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "menus/ProgressPage.h"
#include "support/CanvasRect.h"
#include "support/CpuTime.h"
#include "support/DailyWheel.h"
#include "support/MenuGame.h"
#include "ui/ReadingOptions.h"

namespace {

// The clock override is given this object's address, so it has to live as long as any test that
// uses it.
const engine::LocalDateTime TODAY{2026, 12, 24, 15, 0, 0};

// A history file of `perDay` quiz plays (two stars each) on each listed day of December.
std::string HistoryOf(std::initializer_list<std::pair<int, int>> days) {
    // Play i of a day gets the hour 10 + i % 10, so the hours stay between 10 and 19 and repeat
    // after ten plays. The speed grows with the date, 300 + 10 * day: 500 on the 20th, 540 on the
    // 24th. The comma goes before every record but the first, which keeps the JSON valid for an
    // empty list too.
    std::string records;
    for (auto [day, perDay] : days)
        for (int i = 0; i < perDay; ++i)
            records += std::string(records.empty() ? "" : ",") + "{\"at\":\"2026-12-" +
                       (day < 10 ? "0" : "") + std::to_string(day) + "T1" + std::to_string(i % 10) +
                       ":00:00\",\"mode\":\"quiz\",\"category\":0,\"test\":0,\"level\":0,"
                       "\"stars\":2,\"speed\":" +
                       std::to_string(300 + 10 * day) + ",\"score\":600,\"seconds\":30}";
    return "{\"version\":1,\"days\":[],\"records\":[" + records + "]}";
}

class DailyGoalTest : public menus_testing::MenuGameTest {
public:
    // Today is fixed before anything boots, because streaks and the chart's dates are counted back
    // from it.
    DailyGoalTest() {
        engine::Clock::SetOverride(&TODAY);
        core::PlayHistory::Reset();
    }
    ~DailyGoalTest() override {
        core::PlayHistory::Reset();
        engine::Clock::SetOverride(nullptr);
    }

protected:
    void BootWith(const std::string& history, const std::string& language = "en") {
        // The history and the wheel's state must both be in place before Boot, which starts the
        // game on them.
        fixtures::WriteFile(game.saveDir() + "/" + core::PlayHistory::FILE_NAME, history);
        testing_support::WheelAlreadyOfferedToday();
        Boot(language);
    }
    void OpenProgress() {
        // The page's button sits on the statistics panel, so the panel gets 0.6 s to arrive before
        // the second tap.
        game.Click("Canvas/StatsButton");
        game.Advance(0.6f);
        game.Click("Canvas/StatsPanel/PageButton");
    }
    static constexpr const char* HEADER = "Canvas/Header/DailyGoal";
    static constexpr const char* PAGE = "Canvas/StatsPanel/ProgressPage";
};

TEST_F(DailyGoalTest, TheStoredGoalRulesTheHeaderAtStartAndATapMovesToTheNext) {
    engine::Prefs::SetInt(menus::DailyGoal::GOAL_KEY, 3);
    // With a goal of 3, the four days from the 21st to the 24th have 3, 4, 3 and 3 plays: all meet
    // it, hence the streak of 4.
    BootWith(HistoryOf({{21, 3}, {22, 4}, {23, 3}, {24, 3}}));
    EXPECT_EQ(Text(HEADER), "Today 3/3 · streak 4");

    game.Click("Canvas/OptionsButton");
    game.Advance(0.6f);
    game.Click("Canvas/OptionsPanel/Switches/DailyGoalRow/ChooserButton");
    EXPECT_EQ(Text("Canvas/OptionsPanel/Switches/DailyGoalRow/ChooserButton/Label"), "5 a day");
    EXPECT_EQ(engine::Prefs::GetInt(menus::DailyGoal::GOAL_KEY), 5);
    // The same plays are judged again by the new goal: no day reaches 5, so the streak falls from
    // 4 to 0.
    EXPECT_EQ(Text(HEADER), "Today 3/5 · streak 0");
    // Two more taps lead from 5 back to 3: the chooser goes round instead of stopping at its last
    // choice.
    game.Click("Canvas/OptionsPanel/Switches/DailyGoalRow/ChooserButton");
    game.Click("Canvas/OptionsPanel/Switches/DailyGoalRow/ChooserButton");
    EXPECT_EQ(engine::Prefs::GetInt(menus::DailyGoal::GOAL_KEY), 3);
    // An unknown stored goal counts as the default.
    engine::Prefs::SetInt(menus::DailyGoal::GOAL_KEY, 4);
    EXPECT_EQ(menus::DailyGoal::Goal(), menus::DailyGoal::DEFAULT_GOAL);
}

TEST_F(DailyGoalTest, TheHeaderSpeaksFrenchWithTheStreakOfADayNotYetMet) {
    // No goal is stored, so the default of 5 applies. The 22nd and 23rd meet it with 5 and 6
    // plays; today's 2 plays do not add to the streak, but do not break it either.
    BootWith(HistoryOf({{22, 5}, {23, 6}, {24, 2}}), "fr");
    EXPECT_EQ(Text(HEADER), "Aujourd’hui 2/5 · série 2");
}

TEST_F(DailyGoalTest, TheProgressPageDrawsTheDaysPlayedWithTheDatesOfTheLanguage) {
    BootWith(HistoryOf({{1, 1}, {20, 4}, {24, 2}}), "fr");
    EXPECT_FALSE(Active(PAGE));
    OpenProgress();
    ASSERT_TRUE(Active(PAGE));
    EXPECT_EQ(Text("Canvas/StatsPanel/PageButton/Label"), "Résumé");
    // The top labels give the busiest day's values: the 20th with 4 plays, and 4 * 2 = 8 stars.
    EXPECT_EQ(Text(std::string(PAGE) + "/PlayedTop"), "4");
    EXPECT_EQ(Text(std::string(PAGE) + "/StarsTop"), "8");
    // The window holds 30 days, numbered 0 to 29. The last is today, 24 December, so day 0 is 25
    // November. Day and month are joined by a no-break space.
    EXPECT_EQ(Text(std::string(PAGE) + "/PlayedDate0"), "25\u00a0nov.");
    EXPECT_EQ(Text(std::string(PAGE) + "/PlayedDate2"), "24\u00a0déc.");
    // The 20th is day 25 of the window, the 24th its last: bars in proportion.
    auto bar = [this](int i) {
        return game.Find<engine::Image>(std::string(PAGE) + "/Played/Day" + std::to_string(i));
    };
    // Day 24 of the window is 19 December, on which nothing was played: a day without plays has no
    // visible bar.
    EXPECT_FALSE(Active(std::string(PAGE) + "/Played/Day24"));
    // 4 plays against 2, so one bar is twice as high as the other.
    EXPECT_FLOAT_EQ(bar(25)->rectTransform().sizeDelta.y,
                    2.0f * bar(29)->rectTransform().sizeDelta.y);
    // The best speed so far was reached on the 24th.
    EXPECT_EQ(Text(std::string(PAGE) + "/BestSpeedTop"), "540");
    EXPECT_FALSE(Active(std::string(PAGE) + "/EmptyNote"));

    // Closing the panel turns back to its first page.
    game.Click("Canvas/StatsPanel/CloseButton");
    game.Advance(0.6f);
    EXPECT_FALSE(Active(PAGE));
    EXPECT_EQ(Text("Canvas/StatsPanel/PageButton/Label"), "Progrès");
}

TEST_F(DailyGoalTest, AFullHistoryOpensTheProgressPageQuickly) {
    // Fills the history to its limit, with the records dealt in turn to the 15 days from the 10th
    // to the 24th, all inside the chart's window.
    std::string records;
    for (std::size_t i = 0; i < core::PlayHistory::MAX_RECORDS; ++i)
        records += std::string(i ? "," : "") + "{\"at\":\"2026-12-" +
                   std::to_string(10 + static_cast<int>(i % 15)) +
                   "T12:00:00\",\"mode\":\"quiz\",\"category\":0,\"test\":0,\"level\":0,"
                   "\"stars\":1,\"speed\":100,\"score\":100,\"seconds\":5}";
    BootWith("{\"version\":1,\"days\":[],\"records\":[" + records + "]}");
    game.Click("Canvas/StatsButton");
    game.Advance(0.6f);
    auto* page = game.Find<menus::ProgressPage>("Canvas/StatsPanel");
    ASSERT_NE(page, nullptr);
    // Times the page switch alone: the boot, the reading of the file and the panel's slide are
    // over by now. CPU time of this thread is used, so other programs on the machine weigh less on
    // the result.
    const double start = testing_support::ThreadCpuMilliseconds();
    page->SwitchPage();
    const double ms = testing_support::ThreadCpuMilliseconds() - start;
    // 10000 records over 15 days make 666 each with 10 left over, so the busiest days have 667.
    // The 10000 is written out and has to follow MAX_RECORDS if that changes.
    EXPECT_EQ(Text(std::string(PAGE) + "/PlayedTop"), std::to_string(10000 / 15 + 1));
    std::printf("progress page with %zu records: %.2f ms\n", core::PlayHistory::MAX_RECORDS, ms);
    EXPECT_LT(ms, 20.0);
}

TEST_F(DailyGoalTest, TheEmptyNoteFitsItsBoxClearOfTheChartsBaseLineInBothLanguagesAndSizes) {
    for (const char* language : {"en", "fr"}) {
        for (const int size : {100, 150}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(size));
            // Stored before the boot, so that the game builds its labels at this size.
            engine::Prefs::SetInt(ui::TEXT_SIZE_KEY, size);
            BootWith("{\"version\":1,\"days\":[],\"records\":[]}", language);
            OpenProgress();
            const std::string page = PAGE;
            const auto* note = game.Find<engine::Text>(page + "/EmptyNote");
            ASSERT_NE(note, nullptr);
            const engine::RectTransform& box = note->gameObject().rectTransform();
            // At its own size, not shrunk: shrinking is what pushed its last line onto the axis.
            EXPECT_LE(note->PreferredHeight(box.sizeDelta.x), box.sizeDelta.y);
            const engine::RectTransform& plot = game.FindObject(page + "/Played")->rectTransform();
            // Canvas y points up and both boxes are measured down from their anchored position, so
            // the lower edge is y minus height. The note must end at least 16 units above the
            // chart's base line.
            const float noteBottom = box.anchoredPosition.y - box.sizeDelta.y;
            const float baseLine = plot.anchoredPosition.y - plot.sizeDelta.y;
            EXPECT_GE(noteBottom - baseLine, 16.0f);
        }
    }
    // Preferences outlive the game of one test; the size must not reach the next one.
    engine::Prefs::DeleteKey(ui::TEXT_SIZE_KEY);
}

TEST_F(DailyGoalTest, ThePageButtonStandsClearOfTheLastBestRowOnACardThatFitsAtEveryTextSize) {
    for (const int size : ui::TEXT_SIZES) {
        SCOPED_TRACE(size);
        engine::Prefs::SetInt(ui::TEXT_SIZE_KEY, size);
        BootWith("{\"version\":1,\"days\":[],\"records\":[]}", "fr");
        OpenProgress();
        game.Advance(0.6f);
        // The button hangs from the panel and the row from the page inside it, so their own
        // positions cannot be compared: both are first turned into canvas rectangles.
        const engine::Rect button =
            testing_support::OnCanvas(*game.FindObject("Canvas/StatsPanel/PageButton"));
        const engine::Rect lastRow =
            testing_support::OnCanvas(*game.FindObject(std::string(PAGE) + "/BestIQ"));
        EXPECT_GE(lastRow.y - (button.y + button.height), 16.0f);  // canvas y points up
        const engine::Rect card = testing_support::OnCanvas(*game.FindObject("Canvas/StatsPanel"));
        // The card may grow with the text, but has to stay between the lower and upper edge of the
        // canvas.
        EXPECT_GE(card.y, 0.0f);
        EXPECT_LE(card.y + card.height, game.scene().canvasSize.y);
    }
    engine::Prefs::DeleteKey(ui::TEXT_SIZE_KEY);
}

TEST_F(DailyGoalTest, WithNothingPlayedThePageSaysHowToFillIt) {
    BootWith("{\"version\":1,\"days\":[],\"records\":[]}");
    OpenProgress();
    EXPECT_TRUE(Active(std::string(PAGE) + "/EmptyNote"));
    EXPECT_EQ(Text(HEADER), "Today 0/5 · streak 0");
}

}  // namespace
