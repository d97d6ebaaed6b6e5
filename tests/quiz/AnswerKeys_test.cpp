/*
 * Presses digit keys on a running level screen and checks that each key answers with the button at
 * the same place in the grid. A key answers nothing when it has no button or when the drawing pad
 * or the pause panel covers the question. Digit and Grid share one zero-based index, so position k
 * names both the key and the cell it should reach.
 */
#include "quiz/AnswerKeys.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "quiz/AnswerButtonHolder.h"
#include "support/LevelScreenFixture.h"

namespace {

using level_testing::LevelScreenTest;

class AnswerKeysTest : public LevelScreenTest {
protected:
    static engine::Key Digit(int k) {
        // Relies on the digit keys having consecutive enum values: k = 0 gives Digit1 and k = 5
        // the sixth digit key.
        return static_cast<engine::Key>(static_cast<int>(engine::Key::Digit1) + k);
    }
    // The answer buttons in grid order, as the grid lays them out.
    std::vector<quiz::AnswerButtonHolder*> Grid() {
        std::vector<quiz::AnswerButtonHolder*> cells;
        const engine::GameObject& parent = *Level().answerButtonParent;
        for (std::size_t i = 0; i < parent.childCount(); ++i)
            if (parent.child(i).activeSelf())
                cells.push_back(parent.child(i).GetComponent<quiz::AnswerButtonHolder>());
        return cells;
    }
};

TEST_F(AnswerKeysTest, EachNumberKeyAnswersWithTheCellAtItsPlaceInTheGrid) {
    Start(2, 2, 0);  // six answers
    const std::size_t cells = Grid().size();
    ASSERT_EQ(cells, 6u);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k + 1);
        // Each round needs a fresh level, because a press uses up the question and a wrong one
        // costs a heart, so the 3 or 2 below holds only from full hearts.
        Start(2, 2, 0);
        const std::vector<quiz::AnswerButtonHolder*> grid = Grid();
        const bool correct = grid[static_cast<std::size_t>(k)]->answerButtonData.isCorrect;
        game.PressKey(Digit(k));
        EXPECT_FALSE(Level().IsLevelActive());
        for (std::size_t i = 0; i < grid.size(); ++i)
            EXPECT_EQ(grid[i]->interactible, static_cast<int>(i) != k) << "cell " << i;
        EXPECT_EQ(Hearts(), correct ? 3 : 2);
    }
}

TEST_F(AnswerKeysTest, AKeyPastTheAnswersOrUnderAPanelOrThePadAnswersNothing) {
    Start(1, 0, 0);  // four answers
    // Four answers fill the indices 0 to 3, so index 5 has no cell to reach.
    game.PressKey(Digit(5));
    EXPECT_TRUE(Level().IsLevelActive());

    game.Click("Canvas/PencilButton");
    game.Advance(0.5f);
    game.PressKey(Digit(0));
    EXPECT_TRUE(Level().IsLevelActive());
    EXPECT_EQ(Hearts(), 3);
    game.Click("Canvas/DrawingPad/Tools/ExitButton");
    game.Advance(1.0f);

    game.Click("Canvas/TopBar/PauseBtn");
    game.Advance(0.5f);
    game.PressKey(Digit(0));
    // An answered cell would have lost its interactible flag, as the test above shows, so finding
    // it set everywhere proves that the key did not get through the pause panel.
    for (quiz::AnswerButtonHolder* cell : Grid()) EXPECT_TRUE(cell->interactible);
}

}  // namespace
