/*
 * Walks the player down from categories to tests to levels by keeping the open panels on a stack.
 * A tap stores the chosen index, refills the pooled items and the header of the next panel, then
 * opens it behind a fade; going back pops the stack. isClickAllowed is off from the tap until the
 * fade routine has swapped the panels, so two moves never overlap. After a level the same click
 * handlers are replayed without fades to rebuild the place the player left.
 */
#include "menus/SelectionManager.h"

#include "core/AudioManager.h"
#include "core/CatalogueData.h"
#include "core/DataController.h"
#include "core/ItemAt.h"
#include "core/ScreenIndex.h"
#include "economy/AdsManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "menus/SelectionHolders.h"
#include "menus/SelectionPans.h"
#include "ui/Fade.h"
#include "ui/Hierarchy.h"
#include "ui/SimpleObjectPool.h"
#include "ui/SlidingPan.h"

namespace menus {
namespace {

// Test `test` of category `category` in the catalogue and in the save; nothing unless both
// hold it.
struct ChosenTest {
    core::TestItemData* catalogue = nullptr;
    core::TestItemDataSaved* saved = nullptr;
};

// Returns both pointers or neither, so a caller needs to check just one of them.
ChosenTest FindTest(core::DataController* data, int category, int test) {
    if (data == nullptr) return {};
    core::SelectionCategoryData* listed = core::ItemAt(data->tests, category);
    core::CategoryDataSaved* saved = core::ItemAt(data->gameData.categoryDataSavedList, category);
    if (listed == nullptr || saved == nullptr) return {};
    core::TestItemData* catalogueTest = core::ItemAt(listed->testItemData, test);
    core::TestItemDataSaved* savedTest = core::ItemAt(saved->testItemDataSavedList, test);
    if (catalogueTest == nullptr || savedTest == nullptr) return {};
    return {catalogueTest, savedTest};
}

economy::AdNetworkManager* Ads() {
    economy::AdsManager* ads = economy::AdsManager::Instance();
    return ads ? ads->adNetworkManager : nullptr;
}
}  // namespace

void SelectionManager::Awake() {
    // Losing the claim does not end Awake: the data refresh below still runs, and Start turns the
    // losing manager away with its own check.
    if (!ClaimInstance(*this)) scene().Destroy(gameObject());
    if (core::DataController* data = core::DataController::Instance()) data->UpdateDataValues();
}

void SelectionManager::Start() {
    if (Instance() != this) return;
    if (core::AudioManager* audio = core::AudioManager::Instance())
        audio->Pause(core::AudioManager::MUSIC);
    currentSlidingPan = {};
    // The bottom entry of the stack. OnBackBtnClick refuses to pop below two panels, so FadeOutPan
    // finds one beneath.
    if (categoryMenuPan) currentSlidingPan.push(categoryMenuPan);
    testItemObjects.clear();
    levelButtonObjects.clear();
    if (ui::Hierarchy* backStack = ui::Hierarchy::Instance())
        backStack->Push([this] { OnExitSelectionBtnClick(); });
    if (economy::AdNetworkManager* ads = Ads()) ads->RequestInterstaitial();
    if (FromLevel()) {
        RecoverState();
    } else if (categoryMenuPan) {
        // After a level the categories panel is not notified here; its bars start when the player
        // comes back to it through FadeOutPan.
        PanelSelected(*categoryMenuPan);
    }
}

bool SelectionManager::FromLevel() const {
    const core::DataController* data = core::DataController::Instance();
    return data && data->fromLevel;
}

void SelectionManager::PanelSelected(ui::SlidingPan& slidingPan) {
    if (auto* controller = slidingPan.gameObject().GetComponent<core::ISelectionPan>())
        controller->OnPanSelelected(true);
}

void SelectionManager::OnCategoryClick(int categoryIndex) {
    // Every category tap asks for the interstitial, even one that changes nothing.
    if (!FromLevel())
        if (economy::AdNetworkManager* ads = Ads()) ads->ShowInterstaitial();
    if (!isClickAllowed) return;
    core::DataController* data = core::DataController::Instance();
    core::SelectionCategoryData* category =
        data ? core::ItemAt(data->tests, categoryIndex) : nullptr;
    if (category == nullptr || !testItemsObjectPool || !testsMenuPan || !testItemParent) {
        engine::Log::Error("The selection screen has no category ", categoryIndex, " to open");
        return;
    }
    // Stored before OnSelect, because each test entry reads it in Setup to choose between progress
    // and best score.
    clickedCategoryIndex = categoryIndex;
    // FadeInPan turns clicks on again. When returning from a level no routine runs, and
    // RecoverState does it.
    isClickAllowed = false;
    OnSelect<TestsMenuPan, TestItemHolder>(*testItemsObjectPool, testItemObjects,
                                           std::span<core::TestItemData>(category->testItemData),
                                           *testsMenuPan, *category, *testItemParent);
}

void SelectionManager::OnTestClick(int testIndex) {
    if (!isClickAllowed) return;
    core::DataController* data = core::DataController::Instance();
    const ChosenTest chosen = FindTest(data, clickedCategoryIndex, testIndex);
    if (chosen.catalogue == nullptr || !levelButtonsObjectPool || !levelMenuPan ||
        !levelButtonsParent) {
        engine::Log::Error("The selection screen has no test ", testIndex, " in category ",
                           clickedCategoryIndex);
        return;
    }
    // Stored before OnSelect, because the level buttons look up this test's stars to decide their
    // locks.
    clickedTestIndex = testIndex;
    isClickAllowed = false;
    if (clickedCategoryIndex == core::ARITHMETIC_CATEGORY) {
        // Clicks stay off on this path, so a further tap on a test or category starts nothing
        // while the screen fades out.
        LoadScene(core::LEVEL);  // the arithmetic tests have no levels list
        return;
    }
    OnSelect<LevelsMenuPan, LevelButtonHolder>(
        *levelButtonsObjectPool, levelButtonObjects,
        std::span<core::LevelButtonData>(chosen.saved->levelButtonDataList), *levelMenuPan,
        *chosen.catalogue, *levelButtonsParent);
}

// The old items go back to the pool before new ones are spawned into the same vector. Item i is
// paired with record i, so the pool must not leave more items than there are records.
template <class T, class U, class Data>
void SelectionManager::OnSelect(ui::SimpleObjectPool& pool, std::vector<engine::GameObject*>& items,
                                std::span<Data> itemsData, ui::SlidingPan& selectionPan,
                                core::ISelectionPan& selectionPanData, engine::GameObject& parent) {
    pool.RemoveOldSetup(items);
    if (T* controller = selectionPan.gameObject().GetComponent<T>())
        controller->SetupSelectionPan(selectionPanData);
    pool.SpawnObject(items, static_cast<int>(itemsData.size()), parent);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The position becomes the record's index before Setup reads it for the object's name and
        // the level's lock; a later tap hands the same number back to the manager.
        itemsData[i].index = static_cast<int>(i);
        if (U* holder = items[i]->GetComponent<U>()) holder->Setup(itemsData[i]);
    }
    if (FromLevel()) {
        ShowPanAtOnce(selectionPan);
        PanelSelected(selectionPan);
    } else {
        StartRoutine(FadeInPan(&selectionPan));
    }
}

void SelectionManager::ShowPanAtOnce(ui::SlidingPan& slidingPan) {
    // The panel underneath is hidden but stays on the stack, which is how FadeOutPan knows what to
    // show again.
    if (!currentSlidingPan.empty()) currentSlidingPan.top()->gameObject().SetActive(false);
    currentSlidingPan.push(&slidingPan);
    slidingPan.OpenPan([this] { OnBackBtnClick(); }, false);
}

engine::Routine SelectionManager::FadeInPan(ui::SlidingPan* slidingPan) {
    core::AudioManager::PlaySound(core::AudioManager::OPEN_SOUND);
    if (fade) fade->FadeIn(nullptr);
    // The swap waits 0.32 seconds for the fade to cover the screen, then 0.02 more before the new
    // panel is told it is selected. Its bars thus begin to count as the fade lifts, and clicks
    // come back after about 0.34 seconds.
    co_await engine::Wait{FADE_WAIT};
    ShowPanAtOnce(*slidingPan);
    co_await engine::Wait{SWAP_WAIT};
    PanelSelected(*slidingPan);
    if (fade) fade->FadeOut(nullptr);
    isClickAllowed = true;
}

void SelectionManager::OnBackBtnClick() {
    // The categories list is the bottom of the stack: leaving it is the exit, not a step back.
    if (!isClickAllowed || currentSlidingPan.size() < 2) return;
    isClickAllowed = false;
    // Popped before the routine starts, so by the time FadeOutPan asks for the top it gets the
    // panel to return to; the one being closed travels as the argument.
    ui::SlidingPan* popped = currentSlidingPan.top();
    currentSlidingPan.pop();
    StartRoutine(FadeOutPan(popped));
}

engine::Routine SelectionManager::FadeOutPan(ui::SlidingPan* slidingPan) {
    core::AudioManager::PlaySound(core::AudioManager::CLOSE_SOUND);
    if (fade) fade->FadeIn(nullptr);
    co_await engine::Wait{FADE_WAIT};
    slidingPan->ClosePanWithoutSound();
    ui::SlidingPan* top = currentSlidingPan.top();
    top->gameObject().SetActive(true);
    co_await engine::Wait{SWAP_WAIT};
    // Selecting the uncovered panel again restarts its bars from 0.
    PanelSelected(*top);
    if (fade) fade->FadeOut(nullptr);
    isClickAllowed = true;
}

void SelectionManager::OnLevelButtonClick(int levelIndex) {
    core::AudioManager::PlaySound(core::AudioManager::OPEN_SOUND);
    // Must be written before the scene changes, since the level screen takes its level from it.
    clickedLevelButtonIndex = levelIndex;
    LoadScene(core::LEVEL);
}

void SelectionManager::OnExitSelectionBtnClick() {
    core::AudioManager::PlaySound(core::AudioManager::CLOSE_SOUND);
    LoadScene(core::MAIN_MENU);
}

void SelectionManager::LoadScene(int index) {
    ui::Fade::FadeThenLoad(fade, scene(), index);
}

// Runs only after FromLevel has found a data controller, hence no null check. fromLevel stays true
// during the replayed clicks: it keeps the interstitial away and makes OnSelect open the panels at
// once.
void SelectionManager::RecoverState() {
    core::DataController* data = core::DataController::Instance();
    const int category = data->clickedCategoryIndex;
    OnCategoryClick(category);
    // OnCategoryClick has just turned clicks off and no fade routine will turn them on; without
    // this OnTestClick would return at its first check.
    isClickAllowed = true;
    // Skipped for arithmetic, where a test click loads the level screen and would send the player
    // straight back into it.
    if (category != core::ARITHMETIC_CATEGORY) OnTestClick(data->clickedTestIndex);
    // Cleared after both clicks; any earlier and the levels panel would open through a fade.
    data->fromLevel = false;
    isClickAllowed = true;
}

}  // namespace menus
