#include "quiz/SelectedTest.h"

#include "core/DataController.h"
#include "menus/SelectionManager.h"

namespace quiz {
namespace {
template <class List>
auto* At(List& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)]
                                                                        : nullptr;
}
}  // namespace

const core::TestItemData* SelectedTest() {
    const core::DataController* data = core::DataController::Instance();
    const auto* category = data ? At(data->tests, menus::SelectionManager::clickedCategoryIndex) : nullptr;
    return category ? At(category->testItemData, menus::SelectionManager::clickedTestIndex) : nullptr;
}

core::TestItemDataSaved* SelectedSavedTest() {
    core::DataController* data = core::DataController::Instance();
    auto* category = data ? At(data->gameData.categoryDataSavedList, menus::SelectionManager::clickedCategoryIndex)
                          : nullptr;
    return category ? At(category->testItemDataSavedList, menus::SelectionManager::clickedTestIndex) : nullptr;
}

}  // namespace quiz
