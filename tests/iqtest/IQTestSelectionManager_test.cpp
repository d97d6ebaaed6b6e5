/*
 * Drives the IQ test selection screen as a player would: it boots the game, loads the screen, lets
 * the animations run with game.Advance, then reads labels, marks and the current screen. The tests
 * cover a new save, a filled save, a tap on a test and the two ways back. A derived fixture boots
 * the same game with no IQ tests to see the notice shown instead of the list.
 */
#include <gtest/gtest.h>

#include "support/IQTestScreenFixture.h"

namespace {

using iq_testing::IQTestScreenTest;

class IQTestSelectionTest : public IQTestScreenTest {
protected:
    // The argument goes on to the base fixture: the ready-made tests by default, std::nullopt for
    // a game that has none.
    explicit IQTestSelectionTest(
        const std::optional<engine::JsonValue>& tests = fixtures::IQTests())
        : IQTestScreenTest(tests) {}
    void OpenSelection() {
        Boot();
        game.LoadScreen(screens::IQ_TEST_SELECTION);
    }
    // The mark's horizontal scale: 0 while it is hidden, 1 once it has fully popped in.
    float Mark(int test) {
        return game.FindObject("Canvas/Tests/Test" + std::to_string(test) + "/Explained")
            ->rectTransform()
            .localScale.x;
    }
    std::string Best(int test) {
        return TextOf("Canvas/Tests/Test" + std::to_string(test) + "/Best/Value");
    }
};

TEST_F(IQTestSelectionTest, ANewSaveShowsBothTestsAtZeroWithoutMarks) {
    OpenSelection();
    game.Advance(1.0f);
    for (int test : {0, 1}) {
        EXPECT_TRUE(Active("Canvas/Tests/Test" + std::to_string(test)));
        EXPECT_EQ(Best(test), "0");
        EXPECT_EQ(Mark(test), 0.0f);
    }
    EXPECT_FALSE(Active("Canvas/Unavailable"));
    EXPECT_EQ(TextOf("Canvas/Tests/Test1/Name"), "Test 2");
}

TEST_F(IQTestSelectionTest, ABestScoreCountsUpAndABoughtSolutionPopsItsMarkIn) {
    Boot();
    // Changed after Boot and before the screen loads, so that the screen opens on these values.
    Saved(1).IQ = 104;
    Saved(1).isExplained = true;
    game.LoadScreen(screens::IQ_TEST_SELECTION);
    game.Advance(0.25f);
    // Still hidden after 0.25 s and at full size after 0.75 s, so the pop has to happen between
    // the two.
    EXPECT_EQ(Mark(1), 0.0f);
    game.Advance(0.5f);
    EXPECT_EQ(Best(1), "104");
    EXPECT_EQ(Best(0), "0");
    EXPECT_FLOAT_EQ(Mark(1), 1.0f);
    EXPECT_EQ(Mark(0), 0.0f);
}

TEST_F(IQTestSelectionTest, ATestTapOpensThatTestAndTheIndexOutlivesTheTrip) {
    OpenSelection();
    game.Advance(0.4f);
    game.Click("Canvas/Tests/Test1");
    game.Advance(0.4f);
    ASSERT_EQ(game.scene().currentScreen(), screens::IQ_TEST);
    EXPECT_EQ(iqtest::IQTestSelectionManager::clickedIQtestIndex, 1);
    // Compares addresses: the level must work on the controller's own entry for test 1, not on a
    // copy.
    EXPECT_EQ(Level().currentLevelData, &Level().iQTestDataController->iQTestLevelDatas->at(1));
}

TEST_F(IQTestSelectionTest, TheBackButtonAndTheBackKeyLeaveForTheMainMenu) {
    OpenSelection();
    game.Click("Canvas/Header/BackButton");
    game.Advance(0.4f);
    EXPECT_EQ(game.scene().currentScreen(), screens::MAIN_MENU);
    game.LoadScreen(screens::IQ_TEST_SELECTION);
    game.PressBack();
    game.Advance(0.4f);
    EXPECT_EQ(game.scene().currentScreen(), screens::MAIN_MENU);
}

// A game packaged without its IQ tests.
class IQTestsMissingTest : public IQTestSelectionTest {
protected:
    IQTestsMissingTest() : IQTestSelectionTest(std::nullopt) {}
};

TEST_F(IQTestsMissingTest, TheSelectionSaysSoAndATestScreenOpenedAnywayGoesBack) {
    OpenSelection();
    game.Advance(0.5f);
    EXPECT_TRUE(Active("Canvas/Unavailable"));
    EXPECT_EQ(TextOf("Canvas/Unavailable/Text"),
              "The IQ tests cannot be loaded right now. Try again after an update.");
    EXPECT_FALSE(Active("Canvas/Tests/Test0"));
    // Opens the test screen directly, as the list offers no item to tap here.
    Open(0);
    game.Advance(0.4f);
    EXPECT_EQ(game.scene().currentScreen(), screens::IQ_TEST_SELECTION);
}

}  // namespace
