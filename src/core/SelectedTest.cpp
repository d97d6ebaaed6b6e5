/*
 * Turns the current selection's indexes into pointers straight into the DataController's catalogue
 * or save state, so writing through a saved record changes the game's state itself. Each step of
 * the lookup passes nullptr on: no controller, then no such category, then no such test.
 */
#include "core/SelectedTest.h"

#include "core/CurrentSelection.h"
#include "core/DataController.h"

namespace core {

const TestItemData* SelectedTest() {
    const DataController* data = DataController::Instance();
    const auto* category =
        data ? ItemAt(data->tests, currentSelection.clickedCategoryIndex) : nullptr;
    return category ? ItemAt(category->testItemData, currentSelection.clickedTestIndex) : nullptr;
}

TestItemDataSaved* SelectedSavedTest() {
    DataController* data = DataController::Instance();
    auto* category =
        data ? ItemAt(data->gameData.categoryDataSavedList, currentSelection.clickedCategoryIndex)
             : nullptr;
    return category ? ItemAt(category->testItemDataSavedList, currentSelection.clickedTestIndex)
                    : nullptr;
}

void SelectedSavedTestChanged() {
    DataController* data = DataController::Instance();
    // The lookup comes before the casts below: an index of -1 would turn into a huge std::size_t.
    if (data == nullptr || SelectedSavedTest() == nullptr) return;
    data->LevelRecordsChanged({static_cast<std::size_t>(currentSelection.clickedCategoryIndex),
                               static_cast<std::size_t>(currentSelection.clickedTestIndex)});
}

ArithmeticData* SelectedArithmeticTest() {
    DataController* data = DataController::Instance();
    // Arithmetic tests are one flat list, so the selected category plays no part here.
    return data ? ItemAt(data->gameData.arithmeticData, currentSelection.clickedTestIndex)
                : nullptr;
}

}  // namespace core
