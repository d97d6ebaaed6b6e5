/*
 * Checks the rule that opens levels by stars, first as plain functions on a table of cases, then
 * through the level buttons of the selection screen. The screen tests boot, change the save if
 * needed, and tap down from category to test to levels. There they look at padlocks, stars, the
 * dialog of a locked level and the choice recorded for the level screen.
 */
#include "menus/SelectionHolders.h"

#include <gtest/gtest.h>

#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/ReadingAids.h"
#include "engine/ui/Text.h"
#include "menus/SelectionManager.h"
#include "support/FullTextSize.h"
#include "support/MenuGame.h"
#include "ui/ReadingOptions.h"

namespace {

TEST(LevelLock, EachLevelAsksForThreeStarsMoreThanTheOneBefore) {
    // For a 0-based level the rows follow 3 * level - 2 stars: 1 for level 1, 4 for level 2, 7 for
    // level 3. The first level needs none. With 4 stars, level 3 is therefore locked and 7 - 4 = 3
    // are missing.
    const struct {
        int stars;
        int level;  // 0-based
        bool unlocked;
        int missing;
    } cases[] = {
        {0, 0, true, 2},  {0, 1, false, 1}, {0, 2, false, 4}, {1, 1, true, 0},
        {3, 2, false, 1}, {4, 2, true, 0},  {4, 3, false, 3}, {7, 3, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stars << " stars, level " << c.level + 1);
        EXPECT_EQ(menus::IsLevelUnlocked(c.stars, c.level), c.unlocked);
        // The missing count is compared for locked levels alone; in the rows of open levels that
        // column has no effect.
        if (!c.unlocked) {
            EXPECT_EQ(menus::MissingStars(c.stars, c.level), c.missing);
        }
    }
}

class LevelButtonsTest : public menus_testing::MenuGameTest {
protected:
    // Needs a booted game, and any change to the save made before, since the items are filled on
    // the way down.
    void OpenLevels(int category, int test) {
        OpenSelection();
        game.Advance(0.4f);
        TapCategory(category);
        TapTest(test);
    }
    // Object names count from 0 and the numbers on the buttons from 1: Level0 shows "1".
    static constexpr const char* LEVEL1 = "Canvas/Levels/Items/Level0";
    static constexpr const char* LEVEL2 = "Canvas/Levels/Items/Level1";
};

TEST_F(LevelButtonsTest, ALockedLevelShowsOnlyThePadlockAndATapTellsTheStarsMissing) {
    Boot();
    OpenLevels(0, 0);
    EXPECT_EQ(Text(std::string(LEVEL1) + "/Number"), "1");
    EXPECT_FALSE(Active(std::string(LEVEL1) + "/Padlock"));
    EXPECT_EQ(Text(std::string(LEVEL2) + "/Number"), "");
    EXPECT_TRUE(Active(std::string(LEVEL2) + "/Padlock"));
    EXPECT_FALSE(Active(std::string(LEVEL2) + "/Star1"));

    game.Click(LEVEL2);
    game.Advance(0.4f);
    EXPECT_TRUE(Active("Canvas/LockedDialog"));
    // The second level asks for 1 star and the new save has 0, so 1 is missing.
    EXPECT_EQ(Text("Canvas/LockedDialog/Count/Stars"), "1");
    // Still the selection screen: the tap on a locked level opened the dialog and did not leave.
    EXPECT_EQ(game.scene().currentScreen(), 2);
    game.Click("Canvas/LockedDialog/OkButton");
    game.Advance(0.4f);
    // The dialog closes by shrinking, so its scale is what tells that it is gone.
    EXPECT_EQ(game.FindObject("Canvas/LockedDialog")->rectTransform().localScale.x, 0.0f);
}

TEST_F(LevelButtonsTest, ReusedButtonsCarryNothingOverFromTheirPreviousTest) {
    Boot();
    auto& levels = Save().categoryDataSavedList[1].testItemDataSavedList[0].levelButtonDataList;
    levels[0].obtainedStars = 2;
    OpenLevels(1, 0);  // 2 stars: both levels open
    EXPECT_TRUE(Active(std::string(LEVEL1) + "/Star2"));
    EXPECT_FALSE(Active(std::string(LEVEL1) + "/Star3"));
    EXPECT_EQ(Text(std::string(LEVEL2) + "/Number"), "2");

    TapBack("Levels");
    TapBack("Tests");
    // This category has no stars, so the same buttons must drop the two stars and show the padlock
    // again.
    TapCategory(0);
    TapTest(0);
    EXPECT_FALSE(Active(std::string(LEVEL1) + "/Star1"));
    EXPECT_TRUE(Active(std::string(LEVEL2) + "/Padlock"));
}

TEST_F(LevelButtonsTest, AnOpenLevelRecordsTheSelectionAndLeavesForTheLevelScreen) {
    Boot();
    OpenLevels(0, 1);
    game.Click(LEVEL1);
    // The choice is held in static fields, so it is still there when the selection screen is
    // replaced.
    EXPECT_EQ(menus::SelectionManager::clickedCategoryIndex, 0);
    EXPECT_EQ(menus::SelectionManager::clickedTestIndex, 1);
    EXPECT_EQ(menus::SelectionManager::clickedLevelButtonIndex, 0);
    EXPECT_GT(game.Find<engine::Image>("Canvas/Fade")->color.a, 0) << "fading to the level screen";
}

TEST_F(LevelButtonsTest, TheLockedTitleWrapsAt150PercentInFrenchRatherThanShrinking) {
    engine::Prefs::SetInt(ui::TEXT_SIZE_KEY, 150);
    Boot("fr");
    OpenLevels(0, 0);
    game.Click(LEVEL2);
    game.Advance(0.4f);
    const auto& title = *game.FindObject("Canvas/LockedDialog/Title")->GetComponent<engine::Text>();
    ASSERT_EQ(title.text, "Niveau verrouillé");
    // 1.5 is the 150 percent set above: the title has to be drawn at that full size.
    testing_support::ExpectDrawnAtFullSize(title, 1.5f);
    engine::SetReadingAids({});
}

}  // namespace
