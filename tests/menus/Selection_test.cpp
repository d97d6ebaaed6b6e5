/*
 * Drives the selection screen by taps and the back key through its three nested lists: categories,
 * tests and levels. Results are read from the scene, the recorded sounds and ad calls, the static
 * clicked indices of SelectionManager and the data controller. One fixture opens the screen fresh;
 * the other first leaves a finished level's selection on the data controller, which makes the
 * screen open deeper. List changes run behind a fade, so the time advanced between steps decides
 * whether a check sees the old list, the new one or the change itself.
 */
#include "menus/SelectionManager.h"

#include <algorithm>
#include <string>

#include "economy/AdsManager.h"
#include "engine/services/FakeAdNetwork.h"
#include "engine/ui/Image.h"
#include "support/MenuGame.h"

using menus::SelectionManager;

namespace {

class SelectionTest : public menus_testing::MenuGameTest {
protected:
    // The screen has just opened when a test body begins, so the tests advance about half a second
    // before their first tap to let the opening fade clear.
    void SetUp() override {
        Boot();
        OpenSelection();
    }
    // Counts the recorded calls that begin with the prefix: rfind with position 0 can match only
    // at the start. The total covers the whole run, so callers compare a value from before with
    // one from after.
    int InterstitialShows() {
        const auto& calls = game.ads().calls();
        return static_cast<int>(std::count_if(
            calls.begin(), calls.end(),
            [](const std::string& call) { return call.rfind("Interstitial.Show", 0) == 0; }));
    }
    // Counts only direct children that are switched on, so items left inactive in the list do not
    // count. A list that is not found gives 0.
    int ActiveItems(const std::string& list) {
        const engine::GameObject* items = game.FindObject(list);
        int count = 0;
        for (std::size_t i = 0; items && i < items->childCount(); ++i)
            count += items->child(i).activeSelf() ? 1 : 0;
        return count;
    }
};

TEST_F(SelectionTest, ACategoryThenATestOpenTheirListsBehindTheFade) {
    game.Advance(0.5f);
    game.Click("Canvas/Categories/List/Category0");
    EXPECT_EQ(Plays("sounds/tap.wav"), 1);
    // By 0.4 s the lists have been swapped although the fade is still clearing; the next 0.4 s
    // lets it finish so that the following tap gets through.
    game.Advance(0.4f);
    EXPECT_FALSE(Active("Canvas/Categories"));
    EXPECT_EQ(ActiveItems("Canvas/Tests/Items"), 5);
    EXPECT_EQ(Text("Canvas/Tests/Items/Test1/Name"), "Number sequences");
    EXPECT_EQ(Text("Canvas/Tests/Header/Title"), "Logic");
    game.Advance(0.4f);
    game.Click("Canvas/Tests/Items/Test0");
    game.Advance(0.8f);
    EXPECT_EQ(ActiveItems("Canvas/Levels/Items"), 10);
    EXPECT_EQ(Text("Canvas/Levels/Header/Title"), "Odd one out");
    game.PressBack();
    game.Advance(0.8f);
    EXPECT_TRUE(Active("Canvas/Tests"));
    EXPECT_FALSE(Active("Canvas/Levels"));
    EXPECT_EQ(Plays("sounds/close.wav"), 1);
}

TEST_F(SelectionTest, TapsDuringAListChangeAreCaughtByTheFade) {
    struct Case {
        const char* name;
        const char* change;  // what starts the change
        const char* tapped;  // what is under the finger during it
    };
    // A null change stands for the way back: the loop then walks down to the levels list and
    // presses back, so that a level lies under the finger while that list is leaving.
    const Case cases[] = {
        {"a second category", "Canvas/Categories/List/Category0",
         "Canvas/Categories/List/Category1"},
        {"a level on the way back from the levels list", nullptr, "Canvas/Levels/Items/Level0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenSelection();
        game.Advance(0.5f);
        if (c.change) {
            game.Click(c.change);
        } else {
            game.Click("Canvas/Categories/List/Category0");
            game.Advance(0.8f);
            game.Click("Canvas/Tests/Items/Test0");
            game.Advance(0.8f);
            game.PressBack();
        }
        // Both counts are taken after the tap that starts the change, so they leave that tap's own
        // sound out and any increase must come from the tap during the fade.
        const int shows = InterstitialShows();
        const int taps = Plays("sounds/tap.wav");
        // The tap is sent as raw pointer events at the item's centre, so it goes to whatever lies
        // on top at that point. Three frames pass first, which puts the change under way.
        const engine::Vec2 at = game.FindObject(c.tapped)->rectTransform().CanvasCenter();
        game.Frames(3);
        game.runtime().input.PointerDown(at);
        game.Frames(1);
        game.runtime().input.PointerUp(at);
        game.Advance(1.0f);
        EXPECT_EQ(InterstitialShows(), shows);
        EXPECT_EQ(Plays("sounds/tap.wav"), taps);
        EXPECT_EQ(game.scene().currentScreen(), 2) << "no level opened";
        // Both cases chose category 0; a tap on Category1 that got through would have left 1 here.
        EXPECT_EQ(SelectionManager::clickedCategoryIndex, 0);
    }
}

TEST_F(SelectionTest, EveryFillRewritesIndexAndReturnsThePreviousItemsFirst) {
    core::DataController& data = *core::DataController::Instance();
    // 99 and -5 are values no fill would write, so finding 0 to 3 and 0 to 9 afterwards proves
    // that the indices were rewritten and not merely right from the start.
    for (core::TestItemData& test : data.tests[0].testItemData) test.index = 99;
    for (core::LevelButtonData& level :
         Save().categoryDataSavedList[0].testItemDataSavedList[0].levelButtonDataList)
        level.index = -5;
    game.Advance(0.4f);
    TapCategory(0);
    EXPECT_EQ(data.tests[0].testItemData[0].index, 0);
    EXPECT_EQ(data.tests[0].testItemData[3].index, 3);
    TapTest(0);
    const auto& levels =
        Save().categoryDataSavedList[0].testItemDataSavedList[0].levelButtonDataList;
    EXPECT_EQ(levels[0].index, 0);
    EXPECT_EQ(levels[9].index, 9);

    TapBack("Levels");
    TapBack("Tests");
    TapCategory(1);
    // Category 0 fills five items and category 1 four, so one item not returned would make the
    // count too high.
    EXPECT_EQ(ActiveItems("Canvas/Tests/Items"), 4) << "no item of category 0 is left";
    EXPECT_EQ(Text("Canvas/Tests/Items/Test0/Name"), "Number grids");
}

TEST_F(SelectionTest, AnArithmeticTestLeavesForTheLevelScreenWithoutLevelsOrSound) {
    game.Advance(0.4f);
    TapCategory(core::ARITHMETIC_CATEGORY);
    const int taps = Plays("sounds/tap.wav");
    game.Click("Canvas/Tests/Items/Test2");
    EXPECT_EQ(SelectionManager::clickedTestIndex, 2);
    // Clicks are locked as soon as the test is chosen, while the change of screen is still
    // pending, so a second tap cannot choose another test.
    EXPECT_FALSE(SelectionManager::Instance()->isClickAllowed);
    EXPECT_EQ(Plays("sounds/tap.wav"), taps);
    EXPECT_FALSE(Active("Canvas/Levels"));
}

// The level screen leaves its selection on the data controller before it opens this screen.
class ReturnFromLevelTest : public menus_testing::MenuGameTest {
protected:
    // Back from the first level of a test, won with `stars` stars.
    void ComeBack(int category, int test, int stars = 0) {
        // The order matters: Boot creates the data controller, the selection must be on it before
        // the screen opens, and the play count and ad log are reset last so that they measure only
        // the opening.
        Boot();
        core::DataController& data = *core::DataController::Instance();
        auto& levels =
            Save().categoryDataSavedList[category].testItemDataSavedList[test].levelButtonDataList;
        // A test can have no level buttons, as the arithmetic ones do, and then there is no first
        // level to give stars to.
        if (!levels.empty()) levels[0].obtainedStars = stars;
        data.fromLevel = true;
        data.clickedCategoryIndex = category;
        data.clickedTestIndex = test;
        plays = game.AllPlays();
        game.ads().ClearCalls();
        OpenSelection();
    }
    int plays = 0;
};

TEST_F(ReturnFromLevelTest, TheOpenListsComeBackAtOnceWithNoFadeSoundOrInterstitial) {
    ComeBack(0, 1, 2);
    EXPECT_TRUE(Active("Canvas/Levels"));
    EXPECT_FALSE(Active("Canvas/Tests"));
    EXPECT_FALSE(Active("Canvas/Categories"));
    EXPECT_EQ(Text("Canvas/Levels/Header/Title"), "Number sequences");
    EXPECT_EQ(game.AllPlays(), plays) << "no sound";
    for (const std::string& call : game.ads().calls())
        EXPECT_EQ(call.find("Interstitial.Show"), std::string::npos);
    // The flag is used up by the opening, so a later visit to the screen starts from the
    // categories again.
    EXPECT_FALSE(core::DataController::Instance()->fromLevel);
    EXPECT_TRUE(SelectionManager::Instance()->isClickAllowed);
    game.Advance(0.5f);
    EXPECT_EQ(Text("Canvas/Levels/Header/Progress/Row/Percent"), "10 %")
        << "the test's bar counts as it shows";

    game.Advance(0.4f);  // the screen's own fade has cleared
    game.PressBack();    // back to the tests list, with the normal fade
    game.Advance(0.2f);
    // Sampled 0.2 s into the change, when the fade must be well on its way to opaque. This shows
    // that skipping the fade applied to the return alone.
    EXPECT_GT(game.Find<engine::Image>("Canvas/Fade")->color.a, 100);
    game.Advance(0.6f);
    EXPECT_TRUE(Active("Canvas/Tests"));
}

TEST_F(ReturnFromLevelTest, FromAnArithmeticTestOnlyItsTestsListOpens) {
    ComeBack(core::ARITHMETIC_CATEGORY, 4);
    EXPECT_TRUE(Active("Canvas/Tests"));
    EXPECT_FALSE(Active("Canvas/Levels"));
    // childCount includes inactive children, unlike ActiveItems above, so the list must hold
    // exactly five items here, with no spares.
    EXPECT_EQ(game.FindObject("Canvas/Tests/Items")->childCount(), 5u);
}

}  // namespace
