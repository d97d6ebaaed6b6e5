/*
 * Checks the numbers that count up in the menus: progress bars, star totals, percent texts and the
 * statistics panel. The tests change the save after Boot, open or reload the screen that reads it,
 * then advance the clock to points before, during and after a count. The expected values follow
 * from the counting speed or duration and the waiting time before it. Percent formatting is tested
 * apart, as plain functions without a game.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "menus/MenuText.h"
#include "menus/ProgressUpdater.h"
#include "menus/StatsPan.h"
#include "support/DailyWheel.h"
#include "support/MenuGame.h"

namespace {

using Progress = menus_testing::MenuGameTest;

TEST_F(Progress, ABarRisesAtHalfItsLengthPerSecondAndEndsExactly) {
    Boot();
    OpenSelection();
    auto& bar = *game.Find<menus::ProgressUpdater>("Canvas/Categories/List/Category0");
    game.Advance(1.0f);  // the cards' own count has ended
    // Sets the bar back to 0, so the count below starts from a known value.
    bar.Init();
    EXPECT_EQ(Text("Canvas/Categories/List/Category0/Progress/Percent"), "0 %");
    // Half the bar takes 1 s at half a length per second, so after 0.5 s it stands near 25 %. One
    // percent either way is allowed, as the bar moves in frames.
    bar.UpdateProgress(0.5f);
    game.Advance(0.5f);
    const std::string halfway = Text("Canvas/Categories/List/Category0/Progress/Percent");
    EXPECT_TRUE(halfway == "24 %" || halfway == "25 %" || halfway == "26 %") << halfway;
    game.Advance(0.6f);
    EXPECT_EQ(Text("Canvas/Categories/List/Category0/Progress/Percent"), "50 %");
    EXPECT_FLOAT_EQ(bar.progressFill->fillAmount, 0.5f);

    bar.UpdateProgress(0.0f);  // nothing to count: done at once
    game.Frames(1);
    EXPECT_EQ(Text("Canvas/Categories/List/Category0/Progress/Percent"), "0 %");
}

TEST_F(Progress, CategoryCardsShowTheirStarsAndCountToTheirProgress) {
    Boot();
    // 5 levels with 3 stars each give the 15 of "15/150"; the 150 are 5 tests of 10 levels with 3
    // stars.
    for (int level = 0; level < 5; ++level)
        Save()
            .categoryDataSavedList[0]
            .testItemDataSavedList[0]
            .levelButtonDataList[level]
            .obtainedStars = 3;
    OpenSelection();
    EXPECT_EQ(Text("Canvas/Categories/List/Category0/Stars"), "15/150");
    EXPECT_EQ(Text("Canvas/Categories/List/Category1/Stars"), "0/120");
    // Just short of the half second's wait, so the count has not begun.
    game.Advance(0.45f);
    EXPECT_EQ(Text("Canvas/Categories/List/Category0/Progress/Percent"), "0 %")
        << "waits half a second";
    // 1.45 s in all: the wait of 0.5 s plus 0.2 s for a tenth of the bar are well over.
    game.Advance(1.0f);
    // Half of the first test's levels starred, none of the other four's: a tenth of the category.
    EXPECT_EQ(Text("Canvas/Categories/List/Category0/Progress/Percent"), "10 %");
}

TEST_F(Progress, ASaveWithMoreLevelsThanTheCatalogueShowsAtMostAHundredPercent) {
    Boot();
    auto& levels = Save().categoryDataSavedList[0].testItemDataSavedList[0].levelButtonDataList;
    // A copy, because `assign` may not be given a reference to an element of the vector it
    // refills.
    core::LevelButtonData starred = levels[0];
    starred.obtainedStars = 3;
    // Two levels more than the test has, all starred: 12 of 10 would give 120 % without a limit.
    levels.assign(levels.size() + 2, starred);
    OpenSelection();
    game.Advance(3.0f);
    // One of the category's five tests complete, counted as complete, never above: a fifth.
    EXPECT_EQ(Text("Canvas/Categories/List/Category0/Progress/Percent"), "20 %");
    game.Click("Canvas/Categories/List/Category0");
    game.Advance(3.0f);
    game.Click("Canvas/Tests/Items/Test0");
    game.Advance(3.0f);
    // The test's item and the header of its levels each have a bar of their own, and both must
    // stop at 100 %.
    for (const char* bar : {"Canvas/Tests/Items/Test0", "Canvas/Levels"}) {
        SCOPED_TRACE(bar);
        const auto* progress = game.Find<menus::ProgressUpdater>(bar);
        ASSERT_NE(progress, nullptr);
        EXPECT_EQ(progress->progressText->text, "100 %");
        EXPECT_FLOAT_EQ(progress->progressFill->fillAmount, 1.0f);
    }
}

// 3/7 is 0.428571..., so three decimals give 42.857 and two round up to 42.86. The last argument
// picks the point or the comma, and a share above 1 is shown as 100 %.
TEST(PercentText, RoundsToTheAskedDecimalsWithoutTrailingZerosInEitherLanguage) {
    EXPECT_EQ(menus::DecimalPercent(3.0f / 7.0f, 3, true), "42.857 %");
    EXPECT_EQ(menus::DecimalPercent(3.0f / 7.0f, 3, false), "42,857 %");
    EXPECT_EQ(menus::DecimalPercent(3.0f / 7.0f, 2, true), "42.86 %");
    EXPECT_EQ(menus::DecimalPercent(0.5f, 3, true), "50 %");
    EXPECT_EQ(menus::DecimalPercent(1.0f, 3, false), "100 %");
    EXPECT_EQ(menus::DecimalPercent(1.2f, 3, true), "100 %");
    EXPECT_EQ(menus::WholePercent(1.2f), "100 %");
    // Whole percents are cut, not rounded: 37.9 becomes 37, so a bar does not claim progress not
    // yet made.
    EXPECT_EQ(menus::WholePercent(0.379f), "37 %");
}

class StatsTest : public menus_testing::MenuGameTest {
protected:
    // The statistics are overwritten after Boot, because the opening menu computes its own and
    // would replace values set earlier.
    void SetUp() override {
        testing_support::WheelAlreadyOfferedToday();
        Boot();
        stats = game.Find<menus::StatsPan>("Canvas/StatsPanel");
        ASSERT_NE(stats, nullptr);
        // 3 of 7 levels solved, as computed when the menu opened.
        Save().stats = {900, 1200, 600, 2710, 3, 7};
    }
    std::string Value(const char* row) {
        return Text(std::string("Canvas/StatsPanel/") + row + "/Value");
    }
    float Bar(const char* row) {
        return game.Find<engine::Image>(std::string("Canvas/StatsPanel/") + row + "/Bar/Fill")
            ->fillAmount;
    }
    // Leaves the panel early in its count: the tests that need the final values advance a further
    // second.
    void Open() {
        game.Click("Canvas/StatsButton");
        game.Advance(menus::StatsPan::COUNT_DURATION / 10.0f +
                     0.3f);  // arrived, then a little counting
    }
    menus::StatsPan* stats = nullptr;
};

TEST_F(StatsTest, EachOpeningCountsFromZeroToTheStatisticsInOneSecond) {
    Open();
    const int early = std::stoi(Value("SpeedRow"));
    // Between 0 and a third of the final 1200: the count has started but is far from its end.
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 400);
    game.Advance(1.0f);
    EXPECT_EQ(Value("MeanRow"), "900");
    EXPECT_EQ(Value("SpeedRow"), "1200");
    EXPECT_EQ(Value("AttentionRow"), "600");
    EXPECT_EQ(Value("OverallRow"), "2710");
    // 3/7 is 42.857 %, rounded to one decimal.
    EXPECT_EQ(Value("SolvedRow"), "42.9 %") << "one decimal at most";
    EXPECT_FLOAT_EQ(Bar("SolvedRow"), 3.0f / 7.0f);
    // The full bar stands for 900 points on each of the 7 levels, 6300 in all, so 1200 fills about
    // 19 % of it.
    EXPECT_FLOAT_EQ(Bar("SpeedRow"), 1200.0f / (900.0f * 7.0f));

    game.PressBack();
    game.Advance(0.5f);
    // Closing already puts texts and bars back to zero, so the next opening does not flash the old
    // values.
    EXPECT_EQ(Value("SpeedRow"), "0");
    EXPECT_FLOAT_EQ(Bar("SolvedRow"), 0.0f);
    game.Advance(0.5f);
    Open();
    EXPECT_LT(std::stoi(Value("SpeedRow")), 400) << "the second opening starts from zero again";
}

TEST_F(StatsTest, WithNoLevelsTheBarsStayEmpty) {
    // With 0 levels the full bar would stand for 900 * 0 points: the share must come out as 0 and
    // not from a division by zero.
    Save().stats = {0, 0, 0, 0, 0, 0};
    Open();
    game.Advance(1.0f);
    EXPECT_EQ(Value("SolvedRow"), "0 %");
    EXPECT_FLOAT_EQ(Bar("MeanRow"), 0.0f);
}

TEST_F(Progress, TotalStarsCountUpOverOneAndAHalfSecondsOrKeepTheirLayoutText) {
    Boot();
    auto& levels = Save().categoryDataSavedList[1].testItemDataSavedList[0].levelButtonDataList;
    levels[0].obtainedStars = 3;
    levels[1].obtainedStars = 2;
    // The stars were changed after the menu had opened, so the screen is loaded again to read
    // them.
    game.LoadScreen(1);
    const std::string path = "Canvas/Header/Stars/Count";
    EXPECT_EQ(Text(path), "0/510");
    // 0.3 s of waiting and half of the 1.5 s count: 2.5 of 5 stars, shown as 2.
    game.Advance(0.3f + 0.75f);
    EXPECT_EQ(Text(path), "2/510");
    // 1.85 s in all, just past the end of the count at 1.8 s.
    game.Advance(0.8f);
    EXPECT_EQ(Text(path), "5/510");

    // Without stars there is nothing to count, and the text of the layout has to stand after 2 s
    // as well.
    levels[0].obtainedStars = levels[1].obtainedStars = 0;
    game.LoadScreen(1);
    game.Advance(2.0f);
    EXPECT_EQ(Text(path), "0/510");
}

}  // namespace
