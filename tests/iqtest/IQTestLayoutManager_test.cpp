/*
 * Runs the IQ test's layout component on a bare board and compares its two areas with a table of
 * picture and answer counts. SetUp() builds the board, the areas and one item in each grid, and
 * hands them to the component. A single component then goes through the whole table, so sizes left
 * by one row are part of what the next one expects.
 */
#include <gtest/gtest.h>

#include "core/IQTestContent.h"
#include "iqtest/IQTestLayoutManager.h"
#include "support/UiScreen.h"
#include "ui/GridLayout.h"

namespace {

// A board 720 wide and 1000 high: H = 1000, and both areas are 720 wide, so W/2 - 30 = 330 and
// W/3 - 60 = 180.
class IQTestLayoutTest : public ui_testing::UiScreenTest {
protected:
    void SetUp() override {
        Load([this](engine::GameObject& canvas) {
            engine::GameObject& board = canvas.CreateChild("Board");
            board.rectTransform().sizeDelta = {720.0f, 1000.0f};
            layout = &board.AddComponent<iqtest::IQTestLayoutManager>();
            for (const char* name : {"Questions", "Answers"}) {
                engine::GameObject& area = board.CreateChild(name);
                area.rectTransform().sizeDelta = {720.0f, 300.0f};
                area.CreateChild("Item");
                (name[0] == 'Q' ? layout->questionGrid : layout->answerGrid) =
                    &area.AddComponent<ui::GridLayout>();
                (name[0] == 'Q' ? layout->questionItemsContainer : layout->answerItemsContainer) =
                    &area.rectTransform();
            }
        });
    }
    // The items stay default-constructed, since the expected sizes depend on how many there are
    // and not on their content.
    static core::IQTestCompleteQuestionData Question(int pictures, int answers) {
        core::IQTestCompleteQuestionData question;
        question.questionItems.resize(static_cast<std::size_t>(pictures));
        question.answerItems.resize(static_cast<std::size_t>(answers));
        return question;
    }

    // Set by the builder in SetUp(); it points at the component added to the board and is valid
    // while that screen is loaded.
    iqtest::IQTestLayoutManager* layout = nullptr;
};

TEST_F(IQTestLayoutTest, TheTableSharesTheHeightAndSizesBothGridsByPictureCount) {
    // The cells match the smaller of a width and a height limit. Nine pictures in 600 give 600 / 3
    // - 60 = 140, below the 180 the width allows; four answers in 500 give 500 / 2 - 30 = 220,
    // below 330. With no pictures the answers get 980 and the hidden question area keeps its old
    // numbers, which is why those rows repeat the values above them.
    struct Case {
        int pictures, answers;
        bool questionsShown;
        float questionHeight, answerHeight, questionCell;
        int questionColumns;
        float answerCell;
        int answerColumns;
    };
    // In this order: each row starts from what the previous one left.
    const Case cases[] = {
        {9, 6, true, 600.0f, 400.0f, 140.0f, 3, 170.0f, 3},
        {2, 4, true, 600.0f, 400.0f, 140.0f, 3, 170.0f, 3},  // unknown count: all kept
        {0, 6, false, 600.0f, 980.0f, 140.0f, 3, 980.0f / 3.0f - 60.0f, 2},
        {1, 4, true, 500.0f, 500.0f, 500.0f, 1, 220.0f, 2},
        {1, 6, true, 500.0f, 500.0f, 500.0f, 1, 180.0f, 3},
        {3, 4, true, 500.0f, 500.0f, 180.0f, 3, 180.0f, 3},
        {4, 4, true, 500.0f, 500.0f, 220.0f, 2, 220.0f, 2},
        {4, 6, true, 500.0f, 500.0f, 220.0f, 2, 180.0f, 3},
        {6, 4, true, 500.0f, 500.0f, 180.0f, 3, 180.0f, 3},
        {0, 4, false, 500.0f, 980.0f, 180.0f, 3, 980.0f / 3.0f - 60.0f, 2},
        {1, 3, true, 500.0f, 980.0f, 180.0f, 3, 980.0f / 3.0f - 60.0f, 2},  // shown again, kept
        {9, 4, true, 600.0f, 400.0f, 140.0f, 3, 170.0f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pictures << " pictures, " << c.answers << " answers");
        // Do not reset the component or reorder the rows: the rows with an unknown count check
        // that the previous sizes survive.
        layout->UpdateLayout(Question(c.pictures, c.answers));
        EXPECT_EQ(layout->questionItemsContainer->gameObject().activeSelf(), c.questionsShown);
        EXPECT_FLOAT_EQ(layout->questionItemsContainer->sizeDelta.y, c.questionHeight);
        EXPECT_FLOAT_EQ(layout->answerItemsContainer->sizeDelta.y, c.answerHeight);
        EXPECT_FLOAT_EQ(layout->questionGrid->cellSize.x, c.questionCell);
        EXPECT_FLOAT_EQ(layout->questionGrid->cellSize.y, c.questionCell);
        EXPECT_EQ(layout->questionGrid->constraintColumnCount, c.questionColumns);
        EXPECT_FLOAT_EQ(layout->answerGrid->cellSize.x, c.answerCell);
        EXPECT_EQ(layout->answerGrid->constraintColumnCount, c.answerColumns);
        // Both grids have re-arranged their items with the new cells.
        EXPECT_FLOAT_EQ(Object("Canvas/Board/Questions/Item").rectTransform().sizeDelta.x,
                        c.questionCell);
        EXPECT_FLOAT_EQ(Object("Canvas/Board/Answers/Item").rectTransform().sizeDelta.x,
                        c.answerCell);
        // The width set in SetUp() must come through, as the layout changes only the height of
        // this area.
        EXPECT_FLOAT_EQ(layout->questionItemsContainer->sizeDelta.x, 720.0f);
    }
}

}  // namespace
