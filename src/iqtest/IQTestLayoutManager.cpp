/*
 * Sizes the question and answer areas and their square grid cells from the number of pictures and
 * answers. UpdateLayout splits the height of the areas' shared parent, picks cells that leave room
 * for gaps, and then refreshes both grids. The order matters: cells are computed from the grids'
 * current rectangles, so the areas are resized first.
 */
#include "iqtest/IQTestLayoutManager.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "ui/GridLayout.h"

namespace iqtest {
namespace {
constexpr float SINGLE_PICTURE_CELL = 500.0f;

void SetCell(ui::GridLayout& grid, float cell, int columns) {
    grid.cellSize = {cell, cell};
    grid.constraintColumnCount = columns;
}
}  // namespace

void IQTestLayoutManager::SetHeights(float shared, float questionShare, float answerShare) {
    // Both areas take the answer area's width; just the heights are shared out.
    const float width = answerItemsContainer->sizeDelta.x;
    questionItemsContainer->sizeDelta = {width, shared * questionShare};
    answerItemsContainer->sizeDelta = {width, shared * answerShare};
}

void IQTestLayoutManager::UpdateLayout(const core::IQTestCompleteQuestionData& question) {
    const engine::GameObject* sharedParent = questionItemsContainer->gameObject().parent();
    const float H = sharedParent ? sharedParent->rectTransform().Size().y : 0.0f;
    // Undoes the hiding done for a question without pictures.
    questionItemsContainer->gameObject().SetActive(true);
    const std::size_t q = question.questionItems.size();
    const std::size_t a = question.answerItems.size();

    // Grid sizes are read after the areas have their new heights.
    auto QW = [this] { return questionGrid->rectTransform().Size().x; };
    auto QH = [this] { return questionGrid->rectTransform().Size().y; };
    auto AW = [this] { return answerGrid->rectTransform().Size().x; };
    auto AH = [this] { return answerGrid->rectTransform().Size().y; };
    // Two rows of three: a grid 900 wide and 600 high allows 240 by width and 270 by height, so
    // the cell is 240.
    auto ThreeAnswerColumns = [&] { return std::min(AH() / 2.0f - 30.0f, AW() / 3.0f - 60.0f); };

    switch (q) {
        case 0:
            questionItemsContainer->gameObject().SetActive(false);
            // With no pictures the answers take the whole height less 20, in two columns with
            // cells sized for three rows: 800 wide by 900 high gives min(240, 370) = 240.
            answerItemsContainer->sizeDelta = {answerItemsContainer->sizeDelta.x, H - 20.0f};
            SetCell(*answerGrid, std::min(AH() / 3.0f - 60.0f, AW() / 2.0f - 30.0f), 2);
            break;
        case 1:
            // One picture with fewer than four answers keeps the previous heights and cells.
            if (a < 4) break;
            SetHeights(H, 0.5f, 0.5f);
            SetCell(*questionGrid, SINGLE_PICTURE_CELL, 1);
            if (a == 4) {
                SetCell(*answerGrid, std::min(AW() / 2.0f - 30.0f, AH() / 2.0f - 30.0f), 2);
            } else {
                SetCell(*answerGrid, ThreeAnswerColumns(), 3);
            }
            break;
        case 3:
            SetHeights(H, 0.5f, 0.5f);
            // A single row, so width alone sets the cell: 900 gives 240.
            SetCell(*questionGrid, QW() / 3.0f - 60.0f, 3);
            SetCell(*answerGrid, ThreeAnswerColumns(), 3);
            break;
        case 4:
            SetHeights(H, 0.5f, 0.5f);
            // Two by two, sized by height alone: 600 gives 270.
            SetCell(*questionGrid, QH() / 2.0f - 30.0f, 2);
            if (a == 4) {
                SetCell(*answerGrid, AH() / 2.0f - 30.0f, 2);
            } else {
                SetCell(*answerGrid, ThreeAnswerColumns(), 3);
            }
            break;
        case 6: {
            SetHeights(H, 0.5f, 0.5f);
            // One cell size for both grids, so pictures and answers appear equally large.
            const float cell = ThreeAnswerColumns();
            SetCell(*questionGrid, cell, 3);
            SetCell(*answerGrid, cell, 3);
            break;
        }
        case 9:
            // Three rows of pictures need more height than two rows of answers: a shared height of
            // 1000 splits into 600 and 400.
            SetHeights(H, 0.6f, 0.4f);
            SetCell(*questionGrid, std::min(QH() / 3.0f - 60.0f, QW() / 3.0f - 60.0f), 3);
            SetCell(*answerGrid, ThreeAnswerColumns(), 3);
            break;
        default:
            break;  // a count the table does not know keeps the previous layout
    }
    // Reached from every case, including those that changed no sizes.
    questionGrid->RefreshLayout();
    answerGrid->RefreshLayout();
}

}  // namespace iqtest
