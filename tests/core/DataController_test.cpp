/*
 * Boots the game harness on a small generated catalogue and compares the controller's state in
 * memory with the save decrypted from disk. Loading screen 0 creates the controller, a frame or
 * BootToData makes its data ready, and the tests then change gameData directly. Saving is provoked
 * through the application's pause and quit, while the statistics are checked after explicit calls
 * to UpdateDataValues. The 1000 coins of a new save serve as the marker for a file that was not
 * written again.
 */
#include "core/DataController.h"
#include "core/SelectedTest.h"

#include <gtest/gtest.h>

#include <string>

#include "core/SaveJson.h"
#include "core/Serializer.h"
#include "engine/scene/Scene.h"
#include "menus/SelectionManager.h"
#include "screens/PersistentObject.h"
#include "support/FixtureData.h"
#include "support/GameHarness.h"

namespace {

using core::DataController;
using testing_support::GameHarness;

class DataControllerTest : public testing::Test {
protected:
    // The shape has one inner list per category and one number per test, its count of levels.
    // Derived fixtures pass their own shape, as the catalogue has to be written before the game is
    // constructed on it.
    explicit DataControllerTest(const std::vector<std::vector<int>>& shape = fixtures::SmallShape())
        : data(fixtures::Catalogue(shape)), game({.dataDir = data.path()}) {
        // Screen 1 is a single bare object here, so leaving the start-up screen needs nothing of
        // the real main menu.
        game.scene().RegisterScreen(1, [](engine::Scene& scene) { scene.CreateObject("Menu"); });
    }

    DataController& Controller() {
        DataController* controller = DataController::Instance();
        EXPECT_NE(controller, nullptr);
        return *controller;
    }
    std::string SavePath() const { return game.saveDir() + "/" + core::Serializer::SAVE_FILE; }
    // Reads the file and not gameData, so a change made only in memory doesn't show up here.
    int SavedCoins() const {
        core::GameData saved;
        std::string error;
        EXPECT_TRUE(core::ReadSaveJson(fixtures::DecryptSave(SavePath()), saved, error)) << error;
        return saved.coins;
    }

    // Declared before the game because members are constructed in this order and destroyed in
    // reverse: the folder exists before the harness takes its path and outlasts it.
    fixtures::DataDir data;
    GameHarness game;
};

TEST_F(DataControllerTest, FirstRunWritesTheNewSaveOfTheCatalogueAndIsReady) {
    game.LoadScreen(0);
    EXPECT_FALSE(Controller().isReady) << "the first frame is drawn before the data is read";
    EXPECT_TRUE(Controller().tests.empty());
    game.Frames(1);

    EXPECT_TRUE(Controller().isReady);
    const std::string L0 = fixtures::NEW_LEVEL_WITH_EXPLANATIONS;
    const std::string L2 = fixtures::NEW_LEVEL_WITHOUT_EXPLANATIONS;
    const std::string arithmeticTests = R"({"levelButtonDataList":[]})";
    std::string fiveArithmeticTests = arithmeticTests;
    // Starts at 1 because the string already holds the first entry; four more with their commas
    // make the five tests of the last category.
    for (int i = 1; i < 5; ++i) fiveArithmeticTests += "," + arithmeticTests;
    // The save is compared as one whole string, so the order of the keys and the number formats
    // count as well as the values.
    EXPECT_EQ(
        fixtures::DecryptSave(SavePath()),
        R"({"coins":1000,"langEn":true,"areIndicationsShown":false,"lastSolvedRiddleIndex":-1,)"
        R"("iQTestSaveDataList":[{"IQ":0,"isExplained":false},{"IQ":0,"isExplained":false}],)"
        R"("categoryDataSavedList":[)"
        R"({"testItemDataSavedList":[{"levelButtonDataList":[)" +
            L0 + "]}]}," + R"({"testItemDataSavedList":[{"levelButtonDataList":[)" + L0 + "]}]}," +
            R"({"testItemDataSavedList":[{"levelButtonDataList":[)" + L2 + "]}]}," +
            R"({"testItemDataSavedList":[)" + fiveArithmeticTests + "]}]," +
            R"("arithmeticData":[{"score":0},{"score":0},{"score":0},{"score":0},{"score":0}],)" +
            R"("areArithmeticIndicationsShown":false})");
    EXPECT_EQ(Controller().tests.size(), 4u);
}

TEST_F(DataControllerTest, TheControllerSurvivesScreenChangesAndASecondOneDestroysItself) {
    game.BootToData();
    DataController& first = Controller();
    // 77 differs from the 1000 of a new save, so the later check can tell this object's own state
    // from freshly loaded data.
    first.gameData.coins = 77;
    game.LoadScreen(1);
    // Builds the persistent object a second time in the running scene; the frame after it lets the
    // duplicate go before the controllers are counted.
    screens::BuildPersistentObject(game.scene());
    game.Frames(1);

    EXPECT_EQ(DataController::Instance(), &first);
    EXPECT_EQ(first.gameData.coins, 77);
    int controllers = 0;
    for (std::size_t i = 0; i < game.scene().rootCount(); ++i)
        if (game.scene().root(i).GetComponent<DataController>()) ++controllers;
    EXPECT_EQ(controllers, 1);
}

// Uses no fixture, since each case needs a game and a save folder of its own; only the catalogue
// is shared.
TEST(DataControllerSaving, SavesWhenPausedOrQuittingOutsideTheStartupScreen) {
    const fixtures::DataDir data(fixtures::Catalogue(fixtures::SmallShape()));
    const struct {
        const char* name;
        int screen;
        bool pause;  // else quit
        bool saves;
    } cases[] = {
        {"pause on the main menu", 1, true, true},
        {"quit on the main menu", 1, false, true},
        {"pause on the start-up screen", 0, true, false},
        {"quit on the start-up screen", 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness run({.dataDir = data.path()});
        run.scene().RegisterScreen(1, [](engine::Scene& scene) { scene.CreateObject("Menu"); });
        run.BootToData();
        // BootToData ends on screen 0, so the start-up cases load nothing further.
        if (c.screen != 0) run.LoadScreen(c.screen);
        // Changed in memory only: the file still holds the 1000 coins written at boot. Reading it
        // therefore succeeds in the cases that must not save too, and 4321 appears only if the
        // pause or quit wrote it.
        DataController::Instance()->gameData.coins = 4321;
        const std::string path = run.saveDir() + "/" + core::Serializer::SAVE_FILE;
        if (c.pause) {
            run.app().SetPaused(true);
        } else {
            run.app().RequestQuit();
            // A quit is only requested by the call above and takes effect in the next frame,
            // whereas the pause is checked without one.
            run.Frames(1);
        }
        core::GameData saved;
        std::string error;
        ASSERT_TRUE(core::ReadSaveJson(fixtures::DecryptSave(path), saved, error)) << error;
        EXPECT_EQ(saved.coins, c.saves ? 4321 : 1000);
    }
}

TEST_F(DataControllerTest, ResumingDoesNotSave) {
    game.BootToData();
    game.LoadScreen(1);
    game.app().SetPaused(true);
    // Set between pause and resume: the pause has already written 1000, so a 5 in the file could
    // only come from the resume.
    Controller().gameData.coins = 5;
    game.app().SetPaused(false);
    EXPECT_EQ(SavedCoins(), 1000);
}

TEST_F(DataControllerTest, LookUpsFollowTheCurrentSelectionIntoTheSaveItself) {
    game.BootToData();
    menus::SelectionManager::clickedCategoryIndex = 2;
    menus::SelectionManager::clickedTestIndex = 0;
    // Compares addresses, so a look-up that returned an equal copy would fail.
    EXPECT_EQ(core::SelectedTest(), &Controller().tests[2].testItemData[0]);
    // Written through the looked-up pointer and read back through gameData, which proves that
    // callers edit the save itself.
    core::SelectedSavedTest()->levelButtonDataList[0].obtainedStars = 3;
    EXPECT_EQ(Controller()
                  .gameData.categoryDataSavedList[2]
                  .testItemDataSavedList[0]
                  .levelButtonDataList[0]
                  .obtainedStars,
              3);

    // Category 2 has a single test, so index 7 is out of range, and both look-ups have to answer
    // with null.
    menus::SelectionManager::clickedTestIndex = 7;
    EXPECT_EQ(core::SelectedTest(), nullptr);
    EXPECT_EQ(core::SelectedSavedTest(), nullptr);
    // The index is static and no part of the harness object, so it is put back in range for the
    // code that runs afterwards.
    menus::SelectionManager::clickedTestIndex = 0;
}

// UpdateDataValues on a catalogue of: category 0 with tests of 4 and 1 levels, category 1 with a
// test of 2 levels, category 2 with a test of 0 levels, category 3 with five tests.
class UpdateDataValuesTest : public DataControllerTest {
protected:
    UpdateDataValuesTest() : DataControllerTest({{4, 1}, {2}, {0}, {0, 0, 0, 0, 0}}) {
        game.BootToData();
    }

    // Returns a reference into the live save, so tests can set up played levels in place. The
    // indices are not checked and must lie within the shape given above.
    core::LevelButtonData& Level(int c, int t, int k) {
        return Controller()
            .gameData.categoryDataSavedList[c]
            .testItemDataSavedList[t]
            .levelButtonDataList[k];
    }
};

TEST_F(UpdateDataValuesTest, ANewSaveHasNoProgressAndCountsItsLevels) {
    Controller().UpdateDataValues();
    const core::GameData& state = Controller().gameData;
    // The last entry counts the levels of the catalogue, 4 + 1 + 2 = 7, and at three stars each
    // they give the 21 below.
    EXPECT_EQ(state.stats, (std::array<int, 6>{0, 0, 0, 0, 0, 7}));
    EXPECT_EQ(state.totalStars, 21);
    EXPECT_EQ(state.totalObtainedStars, 0);
    for (const auto& category : state.categoryDataSavedList) {
        EXPECT_EQ(category.categoryProgress, 0.0f);
        for (const auto& test : category.testItemDataSavedList) EXPECT_EQ(test.progress, 0.0f);
    }
}

TEST_F(UpdateDataValuesTest, StarsProgressAndStatisticsOfAPlayedSave) {
    const int stars[] = {3, 0, 1, 0};
    for (int k = 0; k < 4; ++k) Level(0, 0, k).obtainedStars = stars[k];
    // An odd sum with the attention of 100 set below: 401 / 2 is 200.5, which shows whether the
    // mean is rounded down.
    Level(0, 0, 0).speed = 301;
    Level(1, 0, 1).obtainedStars = 2;
    Level(1, 0, 1).attention = 100;
    Controller().gameData.arithmeticData[0].score = 24;
    Controller().gameData.arithmeticData[4].score = 12;
    Controller().UpdateDataValues();

    const core::GameData& state = Controller().gameData;
    const auto& category0 = state.categoryDataSavedList[0];
    EXPECT_EQ(category0.testItemDataSavedList[0].TestItemStars, 4);
    // Progress is the share of levels with a star, here 2 of 4. The share of stars would be 4 of
    // 12.
    EXPECT_FLOAT_EQ(category0.testItemDataSavedList[0].progress, 0.5f);
    // The mean over the category's two tests, (0.5 + 0) / 2. Counting by levels would give 2 of 5
    // instead.
    EXPECT_FLOAT_EQ(category0.categoryProgress, 0.25f);
    EXPECT_EQ(category0.categoryObtainedStars, 4);
    // Five levels in the two tests, three stars each.
    EXPECT_EQ(category0.categoryTotalStars, 15);
    EXPECT_FLOAT_EQ(state.categoryDataSavedList[1].testItemDataSavedList[0].progress, 0.5f);
    // S = 301, A = 100, N = 3, L = 7, R = 36: the mean rounds down, and the overall score counts
    // the arithmetic scores once and speed and attention twice.
    EXPECT_EQ(state.stats, (std::array<int, 6>{200, 301, 100, 36 + 3 + 301 + 100 + 200, 3, 7}));
    EXPECT_EQ(state.totalObtainedStars, 6);
    // The sum of the two scores set above, 24 + 12.
    EXPECT_EQ(Controller().UpdateArihmeticStats(), 36);
}

// Records beyond the catalogue (a later catalogue's) stay in the save but count for nothing.
TEST_F(UpdateDataValuesTest, RecordsBeyondTheCatalogueAreKeptButNotCounted) {
    core::GameData& state = Controller().gameData;
    core::LevelButtonData extra;
    extra.obtainedStars = 3;
    extra.speed = extra.attention = 900;
    // The surplus is planted at each depth in turn: a level too many in a known test, a test too
    // many in a known category, then a whole category too many.
    state.categoryDataSavedList[0].testItemDataSavedList[1].levelButtonDataList.push_back(extra);
    state.categoryDataSavedList[0].testItemDataSavedList.emplace_back().levelButtonDataList = {
        extra, extra};
    state.categoryDataSavedList.emplace_back()
        .testItemDataSavedList.emplace_back()
        .levelButtonDataList = {extra};
    // The huge score sits in the last of 40 records, so it would show in the overall score if the
    // records past the known ones were summed.
    state.arithmeticData.resize(40);
    state.arithmeticData.back().score = 1'000'000;
    Controller().UpdateDataValues();

    EXPECT_EQ(state.stats, (std::array<int, 6>{0, 0, 0, 0, 0, 7}));
    EXPECT_EQ(state.totalStars, 21);
    EXPECT_EQ(state.totalObtainedStars, 0);
    EXPECT_FLOAT_EQ(state.categoryDataSavedList[0].categoryProgress, 0.0f);
    // The catalogue's two tests and the one added above: the update must not trim the save.
    EXPECT_EQ(state.categoryDataSavedList[0].testItemDataSavedList.size(), 3u);
}

TEST_F(UpdateDataValuesTest, ATestWithoutLevelsHasNoProgressRatherThanADivisionByZero) {
    Controller().UpdateDataValues();
    const auto& category2 = Controller().gameData.categoryDataSavedList[2];
    EXPECT_EQ(category2.testItemDataSavedList[0].progress, 0.0f);
    EXPECT_EQ(category2.categoryProgress, 0.0f);
    // Goes one level up: now the category has no saved tests to average over, although the
    // catalogue still lists one.
    Controller().gameData.categoryDataSavedList[2].testItemDataSavedList.clear();
    Controller().UpdateDataValues();
    EXPECT_EQ(Controller().gameData.categoryDataSavedList[2].categoryProgress, 0.0f);
}

}  // namespace
