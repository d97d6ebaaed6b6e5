// The letter board of the riddle screen: the deal and the pop-in of slots and letters.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/RiddleGame.h"

namespace {

using riddle_testing::RiddleGameTest;

class RiddleBoardTest : public RiddleGameTest {
protected:
    void SetUp() override { Boot(); }

    static std::string BoardLetters() {
        std::string letters;
        for (std::size_t j = 0; j < Riddle().letterHolders.size(); ++j)
            letters += Board(static_cast<int>(j)).Character();
        return letters;
    }
    // Every letter of `word` has a board position of its own.
    static bool HoldsEachLetter(std::string board, const std::string& word) {
        for (const char letter : word) {
            const auto at = board.find(letter);
            if (at == std::string::npos) return false;
            board[at] = '.';
        }
        return true;
    }
};

TEST_F(RiddleBoardTest, EveryAnswerLetterHasItsOwnPositionAndTheRestAreCapitalLetters) {
    OpenRiddle(1);  // ABA: the A twice
    const std::string board = BoardLetters();
    ASSERT_EQ(board.size(), 14u);
    EXPECT_TRUE(HoldsEachLetter(board, "ABA")) << board;
    EXPECT_TRUE(std::all_of(board.begin(), board.end(), [](char c) {
        return c >= 'A' && c <= 'Z';
    })) << board;
    // One slot per letter; the others are hidden.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Slot(i).gameObject().activeSelf(), i < 3) << i;
}

TEST_F(RiddleBoardTest, ARetryDealsAFreshBoard) {
    OpenRiddle(0);
    Spell(WrongWord());
    const std::string first = BoardLetters();
    game.Advance(1.0f);
    game.Click("Canvas/RiddleCorrection/RestartBtn");
    game.Advance(DEALT);
    const std::string second = BoardLetters();
    EXPECT_TRUE(HoldsEachLetter(second, "ABC")) << second;
    // Fourteen letters drawn again: the same board twice is a one in 26^11 chance.
    EXPECT_NE(first, second);
    EXPECT_EQ(Slots(), "___");
    for (int j = 0; j < 14; ++j) EXPECT_TRUE(Board(j).IsOnBoard()) << j;
}

TEST_F(RiddleBoardTest, SlotsPopInFirstOneEveryStepThenTheLetters) {
    riddles::RiddleSelection::clickedRiddleIndex = 0;
    game.LoadScreen(core::RIDDLE);
    const auto boardGrowing = [] {
        int growing = 0;
        for (int j = 0; j < 14; ++j) growing += Board(j).rectTransform().localScale.x > 0.0f;
        return growing;
    };
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Slot(i).rectTransform().localScale.x, 0.0f);
    // The hidden slots take their turns too: ten steps of 0.05 s before the first letter.
    game.Advance(9 * 0.05f);
    EXPECT_EQ(boardGrowing(), 0);
    game.Advance(0.4f);
    for (int i = 0; i < 3; ++i) EXPECT_GT(Slot(i).rectTransform().localScale.x, 0.0f) << i;
    EXPECT_GT(boardGrowing(), 0);
    EXPECT_LT(boardGrowing(), 14);
    game.Advance(DEALT);
    for (int j = 0; j < 14; ++j) EXPECT_EQ(Board(j).rectTransform().localScale.x, 1.0f) << j;
}

TEST_F(RiddleBoardTest, ALetterRevealedBeforeItsTurnToPopInStaysOffTheBoard) {
    riddles::RiddleSelection::clickedRiddleIndex = 0;
    game.LoadScreen(core::RIDDLE);
    game.Click("Canvas/Play/HelpBar/ShowAnswerBtn");
    game.Advance(DEALT);
    EXPECT_EQ(Slots(), "ABC");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Slot(i).clickedLetterHolderBtn->rectTransform().localScale.x, 0.0f) << i;
}

}  // namespace
