/*
 * Gives one container its grid shape and the colours its items read back. Every setup path stores
 * the colours first and ends in SetGrid, which writes the cell size and column count into the
 * layout found in Awake. Placing the items is a separate step, RefreshLayout, so a new shape and
 * the items can both be ready before it runs.
 */
#include "quiz/LevelElementsController.h"

#include "arithmetic/ArithmeticTestsLevelManager.h"
#include "core/SelectedTest.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/GridLayout.h"

namespace quiz {

void LevelElementsController::Awake() {
    gridLayoutGroup = gameObject().GetComponent<ui::GridLayout>();
    testItemData = core::SelectedTest();
    if (!testItemData)
        engine::Log::Error("The chosen test is not in the catalogue; the grid keeps its defaults");
}

void LevelElementsController::Setup(core::GridShape grid, engine::Color _itemColor,
                                    engine::Color _textColor, engine::Color _questionMarkColor,
                                    engine::Color _questionMarkTextColor) {
    questionMarkColor = _questionMarkColor;
    questionMarkTextColor = _questionMarkTextColor;
    Setup(grid, _itemColor, _textColor);
}

// Leaves the question mark colours as the last question set them.
void LevelElementsController::Setup(core::GridShape grid, engine::Color _itemColor,
                                    engine::Color _textColor) {
    itemColor = _itemColor;
    textColor = _textColor;
    SetGrid(grid.cellSize, grid.perLine);
}

void LevelElementsController::SetupArithmeticQuestion(engine::Color _itemColor,
                                                      engine::Color _questionMarkColor) {
    itemColor = _itemColor;
    // The text colour is derived from the background it sits on, so a generated question supplies
    // only two colours.
    textColor = arithmetic::ArithmeticTestsLevelManager::DigitColorOn(_itemColor);
    questionMarkColor = _questionMarkColor;
    questionMarkTextColor =
        arithmetic::ArithmeticTestsLevelManager::DigitColorOn(_questionMarkColor);
    SetGrid(testItemData ? testItemData->cellSize : 0.0f, ARITHMETIC_CONSTRAINT_COUNT);
}

void LevelElementsController::SetGrid(float cellSize, int perLine) {
    // Without a layout the colours are still stored; only the shape is dropped.
    if (!gridLayoutGroup) return;
    gridLayoutGroup->cellSize = {cellSize, cellSize};
    gridLayoutGroup->constraintColumnCount = perLine;
}

void LevelElementsController::RefreshLayout() {
    if (gridLayoutGroup) gridLayoutGroup->RefreshLayout();
}

}  // namespace quiz
