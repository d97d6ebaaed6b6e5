/*
 * Turns the indices of the current selection into pointers to catalogue and saved records. Each
 * lookup goes through ItemAt, so a missing data controller or an index out of range gives nullptr,
 * which callers must check.
 */
#include "quiz/SelectedTest.h"

#include "core/CurrentSelection.h"
#include "core/DataController.h"

namespace quiz {
const core::TestItemData* SelectedTest() {
    const core::DataController* data = core::DataController::Instance();
    const auto* category =
        data ? ItemAt(data->tests, core::currentSelection.clickedCategoryIndex) : nullptr;
    return category ? ItemAt(category->testItemData, core::currentSelection.clickedTestIndex)
                    : nullptr;
}

// Points into the live game data, not at a copy: a write through it changes what is saved next.
core::TestItemDataSaved* SelectedSavedTest() {
    core::DataController* data = core::DataController::Instance();
    auto* category = data ? ItemAt(data->gameData.categoryDataSavedList,
                                   core::currentSelection.clickedCategoryIndex)
                          : nullptr;
    return category
               ? ItemAt(category->testItemDataSavedList, core::currentSelection.clickedTestIndex)
               : nullptr;
}

// Arithmetic records sit in one flat list, so only the test index counts here, not the category.
core::ArithmeticData* SelectedArithmeticTest() {
    core::DataController* data = core::DataController::Instance();
    return data ? ItemAt(data->gameData.arithmeticData, core::currentSelection.clickedTestIndex)
                : nullptr;
}

}  // namespace quiz
