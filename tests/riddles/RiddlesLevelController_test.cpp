// The riddle screen's play: filling slots from the board, sending letters back, judging, the
// coins of a solve or a miss, revealing a letter or the whole answer, and the save on disk.

#include <gtest/gtest.h>

#include <string>

#include "economy/Rater.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "support/RiddleGame.h"
#include "ui/ToggleButton.h"

namespace {

using riddle_testing::RiddleGameTest;
using riddles::AnswerHolderBtn;

// Only boots, so that each test can change the save before it opens a riddle.
class RiddlePlayTest : public RiddleGameTest {
protected:
    void SetUp() override { Boot(); }
};

// Fills ABC with a detour: A and B are placed, B is sent back, then B and C follow. No confirming
// tap is made, so the third letter itself must bring on the judgement.
TEST_F(RiddlePlayTest, BoardTapsFillTheLeftmostEmptySlotAndTheLastOneIsJudgedAtOnce) {
    OpenRiddle(0);
    EXPECT_EQ(Slots(), "___");
    Spell("AB");
    EXPECT_EQ(Slots(), "AB_");
    EXPECT_EQ(Riddle().answerLettersCount, 2u);
    // The second slot goes back; the next letter lands there, not at the end.
    TapSlot(1);
    EXPECT_EQ(Slots(), "A__");
    Spell("BC");
    EXPECT_TRUE(Riddle().isAnswerFull);
    EXPECT_EQ(Plays("sounds/right.wav"), 1);
    // The starting 1000 coins plus 20 for the solve.
    EXPECT_EQ(Save().coins, 1020);
    EXPECT_EQ(Save().lastSolvedRiddleIndex, 0);
    // Both reach the disk at once, not only when the game is paused.
    const std::string saved = SavedJson();
    EXPECT_NE(saved.find(R"("coins":1020)"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"("lastSolvedRiddleIndex":0)"), std::string::npos) << saved;
}

TEST_F(RiddlePlayTest, AFilledSlotSendsItsLetterBackToTheBoardAndAnEmptyOneDoesNothing) {
    OpenRiddle(0);
    // Tapping an empty slot first pins the sound count at 0, so the later count of 1 belongs to
    // the letter that went back.
    TapSlot(0);
    EXPECT_EQ(Plays("sounds/close.wav"), 0);
    const int a = OnBoard('A');
    TapBoard(a);
    // A used button shrinks to nothing but keeps its place on the board, which is why it can be
    // found at the same index at the end.
    EXPECT_EQ(Scale("Canvas/Play/Board/Letter" + std::to_string(a)), 0.0f);
    TapSlot(0);
    EXPECT_EQ(Plays("sounds/close.wav"), 1);
    EXPECT_EQ(Slots(), "___");
    EXPECT_EQ(Riddle().answerLettersCount, 0u);
    EXPECT_EQ(Scale("Canvas/Play/Board/Letter" + std::to_string(a)), 1.0f);
    EXPECT_EQ(OnBoard('A'), a);
}

// Both taps come before the clock advances. If the second one counted, the slots would read "AA_".
TEST_F(RiddlePlayTest, ALetterLeavingForASlotCannotBeTappedIntoASecondOne) {
    OpenRiddle(0);
    const int a = OnBoard('A');
    const std::string path = "Canvas/Play/Board/Letter" + std::to_string(a);
    game.Click(path);
    game.Click(path);  // still shrinking, and so still under the pointer
    game.Advance(MOVED);
    EXPECT_EQ(Slots(), "A__");
}

struct RevealCase {
    const char* name;
    int riddle;
    const char* placed;  // board letters tapped before the reveal
    int revealed;        // the slot that gets the revealed letter
    const char* slotsAfter;
    bool judged;  // the reveal filled the last slot
};

class RevealTest : public RiddlePlayTest, public ::testing::WithParamInterface<RevealCase> {};

// Places some letters, buys one reveal, then checks the slot, its link to the board and the price.
TEST_P(RevealTest, TheFirstWrongSlotGetsItsLetterLinkedToTheFirstBoardButtonShowingIt) {
    const RevealCase& c = GetParam();
    OpenRiddle(c.riddle);
    Spell(c.placed);
    // Must be the letter the answer has at that slot, whatever the player has put there.
    const char wanted = Riddle().correctAnswer[static_cast<std::size_t>(c.revealed)];
    // In board order, whether that button sits in a slot or not.
    const int first = FirstOnBoard(wanted);
    game.Click("Canvas/Play/HelpBar/RevealBtn");
    game.Advance(MOVED);

    EXPECT_EQ(Slots(), c.slotsAfter);
    EXPECT_EQ(Plays("sounds/letter.wav"), 1);
    const AnswerHolderBtn& slot = Slot(c.revealed);
    EXPECT_TRUE(slot.isRevealed);
    EXPECT_EQ(slot.Letter()->color, AnswerHolderBtn::REVEALED_COLOR);
    EXPECT_TRUE(slot.revealMark->activeSelf()) << "the underline, the cue besides the colour";
    // Compares addresses: when a letter is on the board twice, a link to the other button with the
    // same letter would fail.
    EXPECT_EQ(slot.clickedLetterHolderBtn, &Board(first));
    // A letter the player placed never takes the reveal look, even when it is right.
    for (int i = 0; i < static_cast<int>(Riddle().correctAnswer.size()); ++i)
        if (i != c.revealed) {
            EXPECT_FALSE(Slot(i).isRevealed) << "slot " << i;
        }
    EXPECT_EQ(Riddle().isAnswerFull, c.judged);
    // The reveal costs 20, leaving 980. If it completes the word, the solve pays 20 and the
    // balance is 1000 again.
    EXPECT_EQ(Save().coins, 1000 - 20 + (c.judged ? 20 : 0));
}

// In the first case the A is already right in slot 0, so slot 1 is the first wrong one and gets
// the B. An empty slot thus counts as wrong.
INSTANTIATE_TEST_SUITE_P(
    Reveals, RevealTest,
    ::testing::Values(
        RevealCase{"AWithTheRestEmpty", 0, "A", 1, "AB_", false},
        // The C goes back to the board; the A placed second stays where the player put it.
        RevealCase{"CThenA", 0, "CA", 0, "AA_", false},
        // The last A takes the first A button, which already sits in the first slot.
        RevealCase{"ARepeatedLetter", 1, "AB", 2, "ABA", true}),
    [](const ::testing::TestParamInfo<RevealCase>& test) { return test.param.name; });

TEST_F(RiddlePlayTest, AfterTheCWentBackItIsOnTheBoardAgain) {
    OpenRiddle(0);
    Spell("CA");
    // Looked up before the reveal, so the same button can be checked after its letter has been
    // pushed out of the first slot.
    const int c = FirstOnBoard('C');
    game.Click("Canvas/Play/HelpBar/RevealBtn");
    game.Advance(MOVED);
    EXPECT_TRUE(Board(c).IsOnBoard());
}

// After the reveal one board button is linked from two slots. Emptying a slot may therefore not
// simply bring the button back: another slot may still show its letter.
TEST_F(RiddlePlayTest, AButtonThatTwoSlotsShowReturnsToTheBoardOnlyWhenNeitherHoldsIt) {
    OpenRiddle(0);  // ABC
    Spell("CA");
    const int a = FirstOnBoard('A');
    // The reveal links the first slot to the A button that the second slot holds.
    game.Click("Canvas/Play/HelpBar/RevealBtn");
    game.Advance(MOVED);
    ASSERT_EQ(Slot(0).clickedLetterHolderBtn, &Board(a));
    ASSERT_EQ(Slot(1).clickedLetterHolderBtn, &Board(a));
    // Empties the slot the player filled. The revealed slot keeps its link, so the button must
    // stay away until that slot is emptied too.
    TapSlot(1);
    EXPECT_EQ(Slots(), "A__");
    EXPECT_FALSE(Board(a).IsOnBoard()) << "its letter still shows in the first slot";
    TapSlot(0);
    EXPECT_TRUE(Board(a).IsOnBoard());
}

// The slot can be filled again later, so the colour, the mark and the flag must all be reset
// together with the letter.
TEST_F(RiddlePlayTest, ARevealedLetterTappedGoesBackAndTheSlotLosesTheRevealLook) {
    OpenRiddle(0);
    game.Click("Canvas/Play/HelpBar/RevealBtn");
    game.Advance(MOVED);
    ASSERT_TRUE(Slot(0).isRevealed);
    TapSlot(0);
    EXPECT_EQ(Slots(), "___");
    EXPECT_FALSE(Slot(0).isRevealed);
    EXPECT_EQ(Slot(0).Letter()->color, AnswerHolderBtn::NORMAL_COLOR);
    EXPECT_FALSE(Slot(0).revealMark->activeSelf());
}

// The price takes the balance from 50 to 0, then the solve brings it to 20. Slot 0 was already
// right and so is not marked as revealed.
TEST_F(RiddlePlayTest, ShowingTheAnswerWithTwoSlotsLeftCostsFiftyThenTheSolvePaysTwenty) {
    Save().coins = 50;  // enough only if the price is taken before the reward comes
    OpenRiddle(0);
    Spell("A");
    game.Click("Canvas/Play/HelpBar/ShowAnswerBtn");
    game.Advance(MOVED);
    EXPECT_EQ(Slots(), "ABC");
    EXPECT_FALSE(Slot(0).isRevealed);
    EXPECT_TRUE(Slot(1).isRevealed);
    EXPECT_TRUE(Slot(2).isRevealed);
    // The closed shop shows that a balance equal to the price is enough.
    EXPECT_FALSE(Active("Canvas/ShopPan"));
    EXPECT_EQ(Save().coins, 20);
    EXPECT_EQ(Save().lastSolvedRiddleIndex, 0);
    EXPECT_EQ(Plays("sounds/letter.wav"), 0) << "showing the answer makes no letter sound";
}

// Each balance is one coin below the price of its button, 20 for a letter and 50 for the whole
// answer.
struct ShortCase {
    int coins;
    const char* button;
};

class ShortOfCoinsTest : public RiddlePlayTest, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(ShortOfCoinsTest, TheShopOpensAndNothingIsChargedOrShown) {
    Save().coins = GetParam().coins;
    OpenRiddle(0);
    game.Click(std::string("Canvas/Play/HelpBar/") + GetParam().button);
    game.Advance(0.8f);
    EXPECT_TRUE(Active("Canvas/ShopPan"));
    // The balance must be untouched: the check for enough coins comes before anything is taken or
    // placed.
    EXPECT_EQ(Save().coins, GetParam().coins);
    EXPECT_EQ(Slots(), "___");
}

INSTANTIATE_TEST_SUITE_P(Prices, ShortOfCoinsTest,
                         ::testing::Values(ShortCase{19, "RevealBtn"},
                                           ShortCase{49, "ShowAnswerBtn"}));

// A miss costs 5 coins and is charged in full, so 3 becomes -2. The balance is not stopped at
// zero, and the negative value is also what the disk must hold.
TEST_F(RiddlePlayTest, AWrongAnswerWithThreeCoinsLeavesMinusTwo) {
    Save().coins = 3;
    OpenRiddle(0);
    Spell(WrongWord());
    EXPECT_EQ(Plays("sounds/wrong.wav"), 1);
    EXPECT_EQ(Save().coins, -2);
    // Still -1, the value for no riddle solved.
    EXPECT_EQ(Save().lastSolvedRiddleIndex, -1);
    EXPECT_NE(SavedJson().find(R"("coins":-2)"), std::string::npos);
}

// Starting 5 below the cap, the reward of 20 would end 15 above it; the balance stops at the cap,
// in memory and on disk.
TEST_F(RiddlePlayTest, ASolveAtTheCoinCapKeepsTheBalanceAtTheCap) {
    Save().coins = core::MAX_COINS - 5;
    OpenRiddle(0);
    Spell("ABC");
    EXPECT_EQ(Save().coins, core::MAX_COINS);
    EXPECT_NE(SavedJson().find("\"coins\":" + std::to_string(core::MAX_COINS)), std::string::npos);
}

// A last solved index of 5 covers riddles 0 to 5, so index 2 is an old one. Neither the miss nor
// the later solve may pay or charge.
TEST_F(RiddlePlayTest, AnAnswerToARiddleSolvedBeforeMovesNoCoinsRightOrWrong) {
    Save().lastSolvedRiddleIndex = 5;
    OpenRiddle(2);
    EXPECT_TRUE(Riddle().isQuestionAlreadyAnswered);
    Spell(WrongWord());
    EXPECT_EQ(Save().coins, 1000);
    game.Advance(1.0f);
    game.Click("Canvas/RiddleCorrection/RestartBtn");
    game.Advance(DEALT);
    Spell("CAT");
    EXPECT_EQ(Save().coins, 1000);
    // Solving an older riddle must not pull the progress back from 5 to 2.
    EXPECT_EQ(Save().lastSolvedRiddleIndex, 5);
}

// The stored counter shows how often the prompt was asked. It stays at 5 for index 2, then drops
// to 4 with the wrong answer and to 3 with the right one at index 3.
TEST_F(RiddlePlayTest, TheRatePromptIsAskedAfterEveryJudgedAnswerFromTheFourthRiddleOn) {
    using economy::Rater;
    engine::Prefs::SetInt(Rater::FIRST_TIME_KEY, 1);
    engine::Prefs::SetInt(Rater::COUNTER_KEY, 5);
    game.SetConnected(true);  // the prompt asks only when online
    // Makes index 3 the next unsolved riddle, while index 2 counts as solved.
    Save().lastSolvedRiddleIndex = 2;
    OpenRiddle(2);
    Spell(WrongWord());
    EXPECT_EQ(engine::Prefs::GetInt(Rater::COUNTER_KEY), 5) << "the third riddle does not ask";
    OpenRiddle(3);
    Spell(WrongWord());
    game.Advance(1.0f);
    game.Click("Canvas/RiddleCorrection/RestartBtn");
    game.Advance(DEALT);
    // Takes the word from the controller, so the test does not depend on which answer this riddle
    // has.
    Spell(Riddle().correctAnswer);
    EXPECT_EQ(engine::Prefs::GetInt(Rater::COUNTER_KEY), 3) << "a wrong and a right answer asked";
}

TEST_F(RiddlePlayTest, TheFrenchGameAsksTheFrenchRiddle) {
    // Set before the riddle opens, since the question and answer are chosen then. The same index
    // asks for CAT in English.
    Save().langEn = false;
    OpenRiddle(2);
    // French puts a space before the question mark, here one that does not break the line. Index 2
    // is shown as number 3.
    EXPECT_EQ(Text("Canvas/Question/Text"), "Énigme 3\u00a0?");
    EXPECT_EQ(Riddle().correctAnswer, "TAC");
    EXPECT_EQ(Text("Canvas/TopBar/Number/Value"), "3");
}

// All the letters are typed before the clock advances, and the two that are on the board must land
// in typing order. The small a counts as a capital.
TEST_F(RiddlePlayTest, TypedLettersTakeBoardButtonsAndBackspaceTakesTheLastOneBack) {
    OpenRiddle(0);
    engine::Input& input = game.runtime().input;
    input.TypeLetter('a');
    input.TypeLetter(Absent());  // not on the board: nothing
    input.TypeLetter('B');
    game.Advance(MOVED);
    EXPECT_EQ(Slots(), "AB_");
    // Takes back the B, the last letter placed, and leaves the A.
    input.PressBackspace();
    game.Advance(MOVED);
    EXPECT_EQ(Slots(), "A__");
    EXPECT_EQ(game.scene().currentScreen(), core::RIDDLE) << "Backspace is not the back key here";
    // Escape is.
    input.PressBack();
    game.Advance(0.4f);
    EXPECT_EQ(game.scene().currentScreen(), core::RIDDLE_SELECTION);
}

// The slots are checked while the panel is still open, so the first letter must have no effect
// there. The same key after resuming proves that typing works again.
TEST_F(RiddlePlayTest, KeysWaitWhileThePausePanelIsOpen) {
    OpenRiddle(0);
    game.Click("Canvas/TopBar/PauseBtn");
    game.Advance(0.4f);
    game.runtime().input.TypeLetter('A');
    game.Advance(MOVED);
    EXPECT_EQ(Slots(), "___");
    game.Click("Canvas/PausePan/Card/ResumeBtn");
    game.Advance(0.4f);
    game.runtime().input.TypeLetter('A');
    game.Advance(MOVED);
    EXPECT_EQ(Slots(), "A__");
}

TEST_F(RiddlePlayTest, ThePausePanelShowsTheStoredSwitchesAndTheBackKeyClosesIt) {
    OpenRiddle(0);
    // Changed before the panel opens, so the switch has to take its state from the audio manager
    // and not from a default.
    core::AudioManager::Instance()->isMusicOn = false;
    game.Click("Canvas/TopBar/PauseBtn");
    game.Advance(0.4f);
    EXPECT_EQ(Scale("Canvas/PausePan"), 1.0f);
    EXPECT_EQ(Plays("sounds/tap.wav"), 1);
    const auto* music =
        game.Find<ui::ToggleButton>("Canvas/PausePan/Card/Switches/MusicRow/Toggle");
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(music->isToggleOn);
    // With the panel open the back key closes only the panel; the riddle screen must still be the
    // current one.
    game.PressBack();
    game.Advance(0.4f);
    EXPECT_EQ(game.scene().currentScreen(), core::RIDDLE);
    EXPECT_EQ(Plays("sounds/close.wav"), 1);
}

// Indices start at zero, so the count itself is the first index without a riddle.
TEST_F(RiddlePlayTest, ARiddleMissingFromTheCollectionLeadsBackToTheSelection) {
    OpenRiddle(fixtures::RIDDLE_COUNT);
    EXPECT_EQ(game.scene().currentScreen(), core::RIDDLE_SELECTION);
}

}  // namespace
