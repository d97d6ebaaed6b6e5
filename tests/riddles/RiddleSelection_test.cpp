// The riddle selection dial: where it opens, its colours and marks, stepping and turning, and
// what a tap on the number does.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/RiddleGame.h"

namespace {

using riddle_testing::RiddleGameTest;
using riddles::RiddleSelection;

constexpr const char* FRAME = "Canvas/Dial/Wheel/Frame";
constexpr const char* NEXT = "Canvas/Dial/Wheel/NextButton";
constexpr const char* PREVIOUS = "Canvas/Dial/Wheel/PreviousButton";

// The save is set before the screen loads, because the dial chooses its opening number from it.
class RiddleDialTest : public RiddleGameTest {
protected:
    // Opens the dial on a save with riddles 1 to `solved` solved.
    void OpenDial(int solved) {
        Boot();
        // The saved index counts from zero: five solved riddles give 4, and none gives -1.
        Save().lastSolvedRiddleIndex = solved - 1;
        game.LoadScreen(core::RIDDLE_SELECTION);
        dial = game.Find<RiddleSelection>("RiddleSelection");
        // ASSERT_NE leaves the function with a plain return, so this helper must stay void.
        ASSERT_NE(dial, nullptr);
    }
    engine::Color FrameColor() { return game.Find<engine::Image>(FRAME)->color; }
    bool Interactable(const char* path) { return game.Find<engine::Button>(path)->interactable; }

    // What the dial shows: number, colour, marks and whether the number opens its riddle.
    void ExpectShown(const std::string& number, engine::Color color, bool solved, bool locked) {
        EXPECT_EQ(Text("Canvas/Dial/Wheel/Number"), number);
        EXPECT_EQ(game.Find<engine::Text>("Canvas/Dial/Wheel/Number")->color, color);
        EXPECT_EQ(FrameColor(), color);
        EXPECT_EQ(Active("Canvas/Dial/Wheel/Solved"), solved);
        EXPECT_EQ(Active("Canvas/Dial/Wheel/Locked"), locked);
        EXPECT_EQ(Interactable(FRAME), !locked);
    }

    RiddleSelection* dial = nullptr;
};

struct DialCase {
    int solved;
    const char* opensOn;
    engine::Color color;
    bool previousEnabled;
};

class DialOpeningTest : public RiddleDialTest, public ::testing::WithParamInterface<DialCase> {};

// With unsolved riddles left the dial opens on the next one. With all 170 solved there is none, so
// it opens on 1 in the solved colour with the solved mark.
TEST_P(DialOpeningTest, ItOpensOnTheFirstUnsolvedRiddle) {
    const DialCase& c = GetParam();
    OpenDial(c.solved);
    ExpectShown(c.opensOn, c.color, c.solved == 170, false);
    // Only the cases that open on 1 have nothing before them, so there the previous button is off.
    EXPECT_EQ(Interactable(PREVIOUS), c.previousEnabled);
    EXPECT_TRUE(Interactable(NEXT));
}

INSTANTIATE_TEST_SUITE_P(Saves, DialOpeningTest,
                         ::testing::Values(DialCase{0, "1", RiddleSelection::NEXT_COLOR, false},
                                           DialCase{5, "6", RiddleSelection::NEXT_COLOR, true},
                                           DialCase{170, "1", RiddleSelection::SOLVED_COLOR,
                                                    false}));

// With nothing solved, riddle 1 is the open one and 2 is already out of reach. The wait after the
// tap on the frame is longer than the 0.4 s in which an open number changes the screen.
TEST_F(RiddleDialTest, ANewSaveShowsTheSecondRiddleGreyAndLocked) {
    OpenDial(0);
    game.Click(NEXT);
    ExpectShown("2", RiddleSelection::LOCKED_COLOR, false, true);
    game.Click(FRAME);
    game.Advance(0.5f);
    EXPECT_EQ(game.scene().currentScreen(), core::RIDDLE_SELECTION);
}

// The dial opens on 6, so the first tap back shows 5. The number and colour are checked straight
// after each tap, without waiting for the turn to end.
TEST_F(RiddleDialTest, AfterFiveSolvedTheNumbersBehindAreGreen) {
    OpenDial(5);
    for (int n = 5; n >= 1; --n) {
        game.Click(PREVIOUS);
        ExpectShown(std::to_string(n), RiddleSelection::SOLVED_COLOR, true, false);
    }
    EXPECT_FALSE(Interactable(PREVIOUS));
}

TEST_F(RiddleDialTest, AtTheLastNumberNextDoesNothing) {
    OpenDial(170);
    // Jumps to one before the end instead of tapping there. The wheel shows the new position only
    // after the following tap, which must bring it to 170.
    dial->currentIndex = RiddleSelection::LAST_RIDDLE_INDEX - 1;
    game.Click(NEXT);
    EXPECT_EQ(Text("Canvas/Dial/Wheel/Number"), "170");
    EXPECT_FALSE(Interactable(NEXT));
    // The greyed button stops a tap; the dial itself must refuse as well, whatever reaches it.
    dial->Next();
    EXPECT_EQ(dial->currentIndex, RiddleSelection::LAST_RIDDLE_INDEX);
    EXPECT_EQ(Text("Canvas/Dial/Wheel/Number"), "170");
}

TEST_F(RiddleDialTest, ThreeDigitNumbersShrinkInsideTheRingAndOneDigitKeepsItsSize) {
    // With 169 solved the dial opens on 170, which gives the three digits the test needs.
    OpenDial(169);
    engine::Text& number = *game.Find<engine::Text>("Canvas/Dial/Wheel/Number");
    ASSERT_EQ(number.text, "170");
    const float ring = game.Find<engine::Image>(FRAME)->rectTransform().Size().x;
    // Works out the size anew at each call, so the same lambda serves for "170" and later for "1".
    // Dividing it by the nominal font size gives the scale for the preferred width.
    const auto drawn = [&number] {
        return number.DrawnFontSize(number.rectTransform().Size(), 1.0f);
    };
    // The ring's flat sides stand 0.87 of its height apart, less the ring itself.
    EXPECT_LT(number.PreferredWidth() * drawn() / number.fontSize, 0.7f * ring);
    number.Set("1");
    EXPECT_EQ(drawn(), number.fontSize);
}

// The first turn is left to finish at 60 degrees. If the next tap has turned the wheel by x when
// the last one comes, the goal is 60 + x + 60, which lies above 120 and at most at 180.
TEST_F(RiddleDialTest, EachStepTurnsBySixtyDegreesAndQuickTapsAddUp) {
    OpenDial(170);
    game.Click(NEXT);
    game.Advance(0.3f);
    EXPECT_NEAR(game.FindObject(FRAME)->rectTransform().rotation, 60.0f, 0.01f);
    // The button turns by the same amount as the frame but the other way.
    EXPECT_NEAR(game.FindObject(NEXT)->rectTransform().rotation, -60.0f, 0.01f);
    // A second tap during the turn starts from the angle reached so far.
    game.Click(NEXT);
    game.Click(NEXT);
    game.Advance(0.3f);
    const float turned = game.FindObject(FRAME)->rectTransform().rotation;
    EXPECT_GT(turned, 120.0f);
    EXPECT_LE(turned, 180.0f);
}

TEST_F(RiddleDialTest, TappingAnOpenNumberOpensItsRiddle) {
    OpenDial(5);
    // One step back from 6 shows number 5, whose index is 4. The static index and the riddle
    // screen must agree on it.
    game.Click(PREVIOUS);
    game.Click(FRAME);
    game.Advance(0.4f);
    EXPECT_EQ(game.scene().currentScreen(), core::RIDDLE);
    EXPECT_EQ(RiddleSelection::clickedRiddleIndex, 4);
    EXPECT_EQ(Riddle().currentQuestionIndex, 4);
}

TEST_F(RiddleDialTest, TheBackKeyLeadsToTheMainMenu) {
    OpenDial(0);
    game.PressBack();
    game.Advance(0.4f);
    EXPECT_EQ(game.scene().currentScreen(), core::MAIN_MENU);
}

// Uses no fixture, since it needs a data folder set up without riddles. The folder is declared
// before the harness so that it outlives it.
TEST(RiddleDialWithoutRiddles, SaysTheRiddlesAreUnavailableAndStillLeadsBack) {
    fixtures::RiddleDataDir data(false);
    testing_support::GameHarness game{{.dataDir = data.path()}};
    game.BootToMainMenu();
    game.LoadScreen(core::RIDDLE_SELECTION);
    game.Advance(0.4f);
    // The dial is not built at all; the message takes its place, while the header with its back
    // button remains.
    EXPECT_EQ(game.FindObject("Canvas/Dial"), nullptr);
    EXPECT_EQ(game.Find<engine::Text>("Canvas/Unavailable/Text")->text,
              "The riddles cannot be loaded right now.");
    game.Click("Canvas/Header/BackButton");
    game.Advance(0.4f);
    EXPECT_EQ(game.scene().currentScreen(), core::MAIN_MENU);
}

}  // namespace
