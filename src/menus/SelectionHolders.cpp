/*
 * Fills the category cards, test entries and level buttons from the catalogue and the save, and
 * passes taps to the selection manager or the locked dialog. Category cards set themselves up in
 * Awake and start their bar when their panel is selected; the other two are filled by the manager
 * through Setup. Their Setup reads the manager's clicked indices, so those must be stored before
 * it runs.
 */
#include "menus/SelectionHolders.h"

#include <algorithm>
#include <string>

#include "core/CatalogueData.h"
#include "core/DataController.h"
#include "core/ItemAt.h"
#include "core/Localized.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/LockedDialog.h"
#include "menus/MenuText.h"
#include "menus/ProgressUpdater.h"
#include "menus/SelectionManager.h"

namespace menus {
namespace {
const core::CategoryDataSaved* SavedCategory(int categoryIndex) {
    const core::DataController* data = core::DataController::Instance();
    return data ? core::ItemAt(data->gameData.categoryDataSavedList, categoryIndex) : nullptr;
}

// "Best score: 57", as the arithmetic cards show a score.
std::string BestScoreText(int score) {
    return core::Localized("ar_best") + " " + std::to_string(score);
}
}  // namespace

// Settles once which of the two layouts the card has, as its category is fixed. The star count is
// also written here, and not again when the panel is selected.
void SelectionCategoryHolder::Awake() {
    progressUpdater = gameObject().GetComponent<ProgressUpdater>();
    const bool stars = HasStars();
    for (engine::GameObject* starred : {starIcon, progressRow})
        if (starred) starred->SetActive(stars);
    if (categoryStarsCount) categoryStarsCount->gameObject().SetActive(stars);
    if (bestScore) bestScore->gameObject().SetActive(!stars);
    if (!stars) {
        ShowBestScore();
    } else if (const core::CategoryDataSaved* category = SavedCategory(categoryIndex)) {
        if (categoryStarsCount)
            categoryStarsCount->Set(std::to_string(category->categoryObtainedStars) + "/" +
                                    std::to_string(category->categoryTotalStars));
    }
}

bool SelectionCategoryHolder::HasStars() const {
    return categoryIndex != core::ARITHMETIC_CATEGORY;
}

void SelectionCategoryHolder::ShowBestScore() {
    const core::DataController* controller = core::DataController::Instance();
    // Starting from 0 makes the card read 0 when there is no controller or no arithmetic record.
    int best = 0;
    if (controller)
        for (const core::ArithmeticData& test : controller->gameData.arithmeticData)
            best = std::max(best, test.score);
    if (bestScore) bestScore->Set(BestScoreText(best));
}

void SelectionCategoryHolder::UpdateCategoryValues() {
    if (!HasStars()) return;
    // The bar drops to 0 at once and rises after the delay, so the old value is not seen during
    // the wait.
    if (progressUpdater) progressUpdater->Init();
    StartRoutine(UpdateProgressFill());
}

engine::Routine SelectionCategoryHolder::UpdateProgressFill() {
    co_await engine::Wait{FILL_DELAY};
    // Looked up after the wait, so no pointer into the save is held across it and the value is the
    // one current at that moment. Without a record the bar stays at 0.
    const core::CategoryDataSaved* category = SavedCategory(categoryIndex);
    if (progressUpdater && category) progressUpdater->UpdateProgress(category->categoryProgress);
}

void TestItemHolder::Setup(core::TestItemData& data) {
    // Kept as a pointer, not a copy: the record has to stay in place for as long as this entry can
    // be tapped, because OnItemClick reads the index from it.
    testItemData = &data;
    gameObject().SetName("Test" + std::to_string(data.index));  // a stable path for scripts
    if (itemName) itemName->Set(core::Localized(testItemData->name));
    if (itemImage) itemImage->sprite = testItemData->itemImage;
    const core::DataController* controller = core::DataController::Instance();
    // Set only in the arithmetic category and when a score record exists for this index. It alone
    // decides between the progress row and the best score, and both are switched each time because
    // a recycled entry may have shown the other.
    const core::ArithmeticData* best =
        controller && SelectionManager::clickedCategoryIndex == core::ARITHMETIC_CATEGORY
            ? core::ItemAt(controller->gameData.arithmeticData, data.index)
            : nullptr;
    if (progressRow) progressRow->SetActive(best == nullptr);
    if (bestScore) {
        bestScore->gameObject().SetActive(best != nullptr);
        if (best) bestScore->Set(BestScoreText(best->score));
    }
    gameObject().SetActive(true);
}

void TestItemHolder::OnItemClick() {
    SelectionManager* manager = SelectionManager::Instance();
    if (manager && testItemData) manager->OnTestClick(testItemData->index);
}

// Counts a missing category or test as 0 stars, which leaves just the first level open: index 0
// asks for -2 stars, index 1 already for 1.
int LevelButtonHolder::TestStars() {
    const core::CategoryDataSaved* category = SavedCategory(SelectionManager::clickedCategoryIndex);
    const core::TestItemDataSaved* test =
        category ? core::ItemAt(category->testItemDataSavedList, SelectionManager::clickedTestIndex)
                 : nullptr;
    return test ? test->TestItemStars : 0;
}

void LevelButtonHolder::Setup(core::LevelButtonData& data) {
    levelData = &data;
    gameObject().SetName("Level" + std::to_string(data.index));  // a stable path for scripts
    // The lock is decided here and kept for the taps. With 4 stars, index 2 asks for 3 * 2 - 2 = 4
    // and is open, while index 3 asks for 7 and is locked.
    isUnlocked = IsLevelUnlocked(TestStars(), levelData->index);
    if (levelNbrDisplay)
        levelNbrDisplay->Set(isUnlocked ? std::to_string(levelData->index + 1) : std::string());
    if (padlock) padlock->SetActive(!isUnlocked);
    // Two obtained stars light positions 0 and 1; a locked level lights none, whatever its record
    // holds.
    for (std::size_t k = 0; k < stars.size(); ++k)
        if (stars[k])
            stars[k]->SetActive(isUnlocked && static_cast<int>(k) < levelData->obtainedStars);
    gameObject().SetActive(true);
}

void LevelButtonHolder::OnItemClick() {
    if (levelData == nullptr) return;
    if (isUnlocked) {
        if (SelectionManager* manager = SelectionManager::Instance())
            manager->OnLevelButtonClick(levelData->index);
    } else if (LockedDialog* dialog = LockedDialog::Instance()) {
        // With 4 stars at index 3 the gap is 4 - 9 + 2 = -3, so the dialog is given 3.
        dialog->OpenLockedDialog(MissingStars(TestStars(), levelData->index));
    }
}

}  // namespace menus
