// What the level screen settles reaches the disk at once, with no pause or quit to write it: a
// level's result, its coins, a help bought, a video's reward.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/SaveJson.h"
#include "core/Serializer.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/ui/Button.h"
#include "quiz/Help.h"
#include "support/FixtureData.h"
#include "support/LevelScreenFixture.h"

namespace {

using level_testing::LevelScreenTest;

class LevelCheckpointTest : public LevelScreenTest {
protected:
    // Reads the save file again at each call, so a check against it sees what was really written,
    // whatever the state in memory holds.
    core::GameData OnDisk() { return fixtures::SavedState(game.saveDir()); }
    // The decrypted text can be compared whole with ToSaveJson of the state in memory, which
    // catches a stale or missing part anywhere in the file and not just in the fields a test
    // names.
    std::string FileText() {
        return fixtures::DecryptSave(game.saveDir() + "/" + core::Serializer::SAVE_FILE);
    }
    // Opens another level in the same run, as the selection screen does, up to its first question.
    void Continue(int category, int test, int level) {
        // The level screen takes its level from these three static indices, so they are set before
        // it is loaded.
        menus::SelectionManager::clickedCategoryIndex = category;
        menus::SelectionManager::clickedTestIndex = test;
        menus::SelectionManager::clickedLevelButtonIndex = level;
        game.LoadScreen(screens::LEVEL);
        game.Advance(START_SCREEN + GROWN);
    }
};

TEST_F(LevelCheckpointTest, ALevelsResultIsOnDiskWhenItEndsAndItsCoinsWhenTheyAreCounted) {
    Start(1, 0, 0);
    Play("RRRRR");
    // The file is read as soon as the last answer has been played, before the results have counted
    // up the coins. The stars must be there already; the coins follow within the two seconds
    // below, from 1000 to 1150.
    const core::GameData atTheEnd = OnDisk();
    EXPECT_EQ(atTheEnd.categoryDataSavedList[1]
                  .testItemDataSavedList[0]
                  .levelButtonDataList[0]
                  .obtainedStars,
              3);
    game.Advance(2.0f);
    EXPECT_EQ(Data().gameData.coins, 1150);
    EXPECT_EQ(OnDisk().coins, 1150);
}

TEST_F(LevelCheckpointTest, CoinsSpentOrWonDuringALevelAreOnDiskAtOnce) {
    struct Case {
        const char* name;
        int coinsBefore;
        std::function<void(testing_support::GameHarness&)> act;
        int coinsAfter;
    };
    // A fifty-fifty costs 100 coins: with 1000 it is bought and leaves 900. With 50 it is too
    // dear, so the same button opens the shop, where the video's reward of 100 brings the total to
    // 150.
    const Case cases[] = {
        {"a fifty-fifty bought", 1000,
         [](testing_support::GameHarness& g) { g.Click("Canvas/HelpBar/FiftyButton"); }, 900},
        {"a video watched in the shop opened by a help too dear", 50,
         [](testing_support::GameHarness& g) {
             g.Click("Canvas/HelpBar/FiftyButton");
             g.Advance(0.8f);
             g.Click("Canvas/ShopPan/Items/VideoItem/Card/WatchButton");
             g.ads().FinishRewardedVideo();
         },
         150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(1, 0, 0);
        // The coins are set once the level has started, in memory only, so the amount found on
        // disk afterwards must have been written by the action itself.
        Data().gameData.coins = c.coinsBefore;
        c.act(game);
        EXPECT_EQ(Data().gameData.coins, c.coinsAfter);
        EXPECT_EQ(OnDisk().coins, c.coinsAfter);
    }
}

// The plays move between two categories, two tests and two levels, and the whole file is compared
// along the way. A write that updated the part just played but lost an earlier one would show up
// as a difference.
TEST_F(LevelCheckpointTest, LevelsAndExplanationsAcrossTestsLeaveTheFileHoldingTheWholeState) {
    Start(1, 0, 0);
    Play("RRRRR");
    EXPECT_EQ(FileText(), core::ToSaveJson(Data().gameData)) << "a level of category 1";
    Continue(0, 0, 0);
    // Two right answers lead to the third question, so the explanation opened next is recorded at
    // index 2.
    Play("RR");
    game.Click(quiz::Help::Instance()->expBtn->gameObject().Path());
    game.Advance(ICON);
    ASSERT_TRUE(Saved(0, 0, 0).isExplained[2]);
    EXPECT_EQ(FileText(), core::ToSaveJson(Data().gameData)) << "an explanation in category 0";
    Continue(1, 1, 0);
    Play("RRRWR");
    Continue(1, 0, 1);
    Play("RRRRR");
    EXPECT_EQ(Saved(1, 1, 0).obtainedStars, 2);
    EXPECT_EQ(FileText(), core::ToSaveJson(Data().gameData)) << "two more levels";
}

}  // namespace
