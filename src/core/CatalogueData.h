#pragma once
// The quiz catalogue: categories hold tests, tests hold levels, levels hold five questions.
// Authored content, loaded once from "catalogue.json" and held read-only by the data controller
// (`tests`); the arithmetic generator builds question records of the same types on the fly.
// Pictures are sprite paths under the data folder ("sprites/..."); an empty path is no picture.

#include <string>
#include <vector>

#include "core/IHolderData.h"
#include "core/ISelectionPan.h"
#include "engine/ui/Color.h"

namespace core {

// One item of a question: a picture or a short text, shown as it stands (not a text key).
struct QuestionItemData {
    std::string questionSprite;
    std::string questionText;
    bool isTextType = false;
};

// One answer choice: a picture or a text; exactly one choice of a question is correct.
struct AnswerButtonData {
    std::string answerSprite;
    std::string answerText;
    bool isCorrect = false;
    bool isTextType = false;
};

// What a memory question shows before it asks: its items, for `seconds` (all at once, or one
// after another when `oneByOne`), in a grid of their own (0: the test's cell size or count per
// line). No items: the question is asked at once.
struct MemorisePhaseData {
    std::vector<QuestionItemData> items;
    float seconds = 0.0f;
    bool oneByOne = false;
    float cellSize = 0.0f;
    int constraintCount = 0;

    bool IsShown() const { return !items.empty() && seconds > 0.0f; }
};

// One question: what it shows, its choices and the colours of its text items.
struct CompleteQuestionData {
    std::vector<QuestionItemData> questionItems;
    std::vector<AnswerButtonData> answers;
    engine::Color questionItemColor;
    engine::Color questionTextColor;
    engine::Color answerItemColor;
    engine::Color answerTextColor;
    // Used by a text question item that is exactly "?" or an operation sign ("+", "-" or "−",
    // "x" or "×", "/" or "÷").
    engine::Color questionMarkColor;
    engine::Color questionMarkTextColor;
    // This question's own grids; 0 leaves the test's cell size or count per line.
    float questionCellSize = 0.0f;
    int questionConstraintCount = 0;
    float answerCellSize = 0.0f;
    int answerConstraintCount = 0;
    MemorisePhaseData memorise;  // optional: only memory questions have one
};

// One level: its questions in play order (five in every authored level).
struct LevelData {
    std::vector<CompleteQuestionData> completeQuestionList;
};

// One test of a category. Handed to the levels panel as its header record, hence ISelectionPan
// with both operations empty.
struct TestItemData : IHolderData, ISelectionPan {
    std::string name;  // text key
    std::string itemImage;
    engine::Color itemColor;
    std::vector<LevelData> levelDataList;
    float cellSize = 0.0f;    // side of a grid cell; 0 stands for 160
    int constraintCount = 0;  // cells per grid line; 0 stands for 3

    void SetupSelectionPan(ISelectionPan& /*data*/) override {}
    void OnPanSelelected(bool /*isSelected*/) override {}
};

// One category. Handed to the tests panel as its header record.
struct SelectionCategoryData : ISelectionPan {
    std::string name;  // text key
    std::string headerImage;
    std::vector<TestItemData> testItemData;

    void SetupSelectionPan(ISelectionPan& /*data*/) override {}
    void OnPanSelelected(bool /*isSelected*/) override {}
};

// The cells of one grid of a question: their side and how many make a line.
struct GridShape {
    float cellSize = 0.0f;
    int perLine = 0;
};
constexpr float DEFAULT_CELL_SIZE = 160.0f;
constexpr int DEFAULT_CONSTRAINT_COUNT = 3;

// A question's grid: its own value where it has one, else its test's (null: none), else the
// default.
inline GridShape ResolveGrid(const TestItemData* test, float cellSize, int perLine) {
    const float testCell = test && test->cellSize > 0.0f ? test->cellSize : DEFAULT_CELL_SIZE;
    const int testLine =
        test && test->constraintCount > 0 ? test->constraintCount : DEFAULT_CONSTRAINT_COUNT;
    return {cellSize > 0.0f ? cellSize : testCell, perLine > 0 ? perLine : testLine};
}
inline GridShape QuestionGrid(const TestItemData* test, const CompleteQuestionData& q) {
    return ResolveGrid(test, q.questionCellSize, q.questionConstraintCount);
}
inline GridShape MemoriseGrid(const TestItemData* test, const CompleteQuestionData& q) {
    return ResolveGrid(test, q.memorise.cellSize, q.memorise.constraintCount);
}
inline GridShape AnswerGrid(const TestItemData* test, const CompleteQuestionData& q) {
    return ResolveGrid(test, q.answerCellSize, q.answerConstraintCount);
}

// The whole catalogue, in display order.
using Catalogue = std::vector<SelectionCategoryData>;

// Categories with fixed roles, by position in the catalogue.
constexpr int ARITHMETIC_CATEGORY = 3;
constexpr int ARITHMETIC_TEST_COUNT = 5;  // addition, subtraction, multiplication, division, mixed
// Fifth, so the indices of the first four stay as they were.
constexpr int MEMORY_CATEGORY = 4;
constexpr bool HasExplanations(int categoryIndex) {
    return categoryIndex == 0 || categoryIndex == 1 || categoryIndex == MEMORY_CATEGORY;
}
constexpr int QUESTIONS_PER_LEVEL = 5;

}  // namespace core
