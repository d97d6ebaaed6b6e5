#include "quiz/SelectedTest.h"

#include "core/DataController.h"
#include "menus/SelectionManager.h"

namespace quiz {
const core::TestItemData* SelectedTest() {
    const core::DataController* data = core::DataController::Instance();
    const auto* category =
        data ? ItemAt(data->tests, menus::SelectionManager::clickedCategoryIndex) : nullptr;
    return category ? ItemAt(category->testItemData, menus::SelectionManager::clickedTestIndex)
                    : nullptr;
}

core::TestItemDataSaved* SelectedSavedTest() {
    core::DataController* data = core::DataController::Instance();
    auto* category = data ? ItemAt(data->gameData.categoryDataSavedList,
                                   menus::SelectionManager::clickedCategoryIndex)
                          : nullptr;
    return category
               ? ItemAt(category->testItemDataSavedList, menus::SelectionManager::clickedTestIndex)
               : nullptr;
}

}  // namespace quiz
