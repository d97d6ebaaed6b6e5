/*
 * Fills the headers of the tests and levels panels and starts the progress bars of all three
 * selection panels. The manager calls SetupSelectionPan before a panel opens and OnPanSelelected
 * once it is on screen, so the counting is seen. Targets come from the save, found through the
 * manager's clicked indices.
 */
#include "menus/SelectionPans.h"

#include <cassert>

#include "core/CatalogueData.h"
#include "core/DataController.h"
#include "core/ItemAt.h"
#include "core/Localized.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/MenuText.h"
#include "menus/ProgressUpdater.h"
#include "menus/SelectionHolders.h"
#include "menus/SelectionManager.h"

namespace menus {
namespace {
// The saved record of the chosen category's test, or nothing when the selection matches none.
const core::TestItemDataSaved* SavedTest(int category, int test) {
    const core::DataController* data = core::DataController::Instance();
    const auto* saved =
        data ? core::ItemAt(data->gameData.categoryDataSavedList, category) : nullptr;
    return saved ? core::ItemAt(saved->testItemDataSavedList, test) : nullptr;
}
}  // namespace

void CategoriesMenuPan::OnPanSelelected(bool isSelected) {
    if (isSelected) UupdateProgresses();
}

void CategoriesMenuPan::UupdateProgresses() {
    for (SelectionCategoryHolder* holder : categoryHolders)
        if (holder) holder->UpdateCategoryValues();
}

void TestsMenuPan::SetupSelectionPan(core::ISelectionPan& data) {
    // The record arrives as its base type, so its kind is checked at run time. A wrong one stops
    // at the assert; where asserts are compiled out, the header keeps what it had.
    const auto* category = dynamic_cast<const core::SelectionCategoryData*>(&data);
    assert(category && "TestsMenuPan: the header record must be a category");
    if (category == nullptr) return;
    if (headerImage) headerImage->sprite = category->headerImage;
    if (headerText) headerText->Set(core::Localized(category->name));
}

void TestsMenuPan::OnPanSelelected(bool /*isSelected*/) {
    // Gathered afresh on each selection, because the pool may have changed which entries are in
    // use.
    testsHolders.clear();
    if (testsParent == nullptr) return;
    for (std::size_t i = 0; i < testsParent->childCount(); ++i) {
        engine::GameObject& child = testsParent->child(i);
        // An inactive child must not be counted: it would shift the number of every entry after
        // it.
        if (!child.activeSelf()) continue;
        if (TestItemHolder* holder = child.GetComponent<TestItemHolder>())
            testsHolders.push_back(holder);
    }
    // The position k doubles as the test's index in the save, so the active children have to stand
    // in the same order as the saved tests.
    for (std::size_t k = 0; k < testsHolders.size(); ++k) {
        ProgressUpdater* progress = testsHolders[k]->gameObject().GetComponent<ProgressUpdater>();
        if (progress == nullptr) continue;
        progress->Init();
        const core::TestItemDataSaved* test =
            SavedTest(SelectionManager::clickedCategoryIndex, static_cast<int>(k));
        // A test without a record gets the target 0, and its bar stays empty.
        progress->UpdateProgress(test ? test->progress : 0.0f);
    }
}

void LevelsMenuPan::Awake() {
    progressUpdater = gameObject().GetComponent<ProgressUpdater>();
}

void LevelsMenuPan::SetupSelectionPan(core::ISelectionPan& data) {
    const auto* test = dynamic_cast<const core::TestItemData*>(&data);
    assert(test && "LevelsMenuPan: the header record must be a test");
    if (test == nullptr) return;
    if (title) title->Set(core::Localized(test->name));
    if (headerImg) headerImg->color = test->itemColor;
    if (levelIcon) levelIcon->sprite = test->itemImage;
}

void LevelsMenuPan::OnPanSelelected(bool isSelected) {
    // The routine uses progressUpdater without a check, so it may start only after this one.
    if (!isSelected || progressUpdater == nullptr) return;
    progressUpdater->Init();
    // The bar is emptied at once and rises after the delay.
    StartRoutine(UpdateProgressValues());
}

engine::Routine LevelsMenuPan::UpdateProgressValues() {
    co_await engine::Wait{COUNT_DELAY};
    // Read after the wait, so the target follows the selection and the save as they are then.
    const core::TestItemDataSaved* test =
        SavedTest(SelectionManager::clickedCategoryIndex, SelectionManager::clickedTestIndex);
    progressUpdater->UpdateProgress(test ? test->progress : 0.0f);
}

}  // namespace menus
