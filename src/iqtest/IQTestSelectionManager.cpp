/*
 * Fills one card per loaded IQ test from the saved results, then leaves for either the chosen test
 * or the main menu. Card, counter and icon i all belong to test i, and each list may be shorter
 * than the others, so every access is bounded by size. Both exits share one flag, so the first tap
 * decides where the screen goes.
 */
#include "iqtest/IQTestSelectionManager.h"

#include "core/AudioManager.h"
#include "core/DataController.h"
#include "core/ItemAt.h"
#include "core/ScreenIndex.h"
#include "economy/CoinsCounter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "iqtest/IQTestDataController.h"
#include "ui/Fade.h"
#include "ui/Hierarchy.h"
#include "ui/Motion.h"

namespace iqtest {

void IQTestSelectionManager::Start() {
    // The back key leaves as the back button does.
    if (ui::Hierarchy* backStack = ui::Hierarchy::Instance())
        backStack->Push([this] { OnBackBtnClick(); });
    const std::size_t available = IQTestDataController::LoadedTests().size();
    for (std::size_t i = 0; i < testButtons.size(); ++i)
        if (testButtons[i]) testButtons[i]->SetActive(i < available);
    if (unavailableText) unavailableText->SetActive(available == 0);

    const core::DataController* data = core::DataController::Instance();
    if (!data) return;
    const auto& results = data->gameData.iQTestSaveDataList;
    // Stops at the shorter of the two lists: with 5 saved results and 3 loaded tests, only results
    // 0 to 2 are shown.
    for (std::size_t i = 0; i < results.size() && i < available; ++i) {
        if (i < iQValuesCounters.size() && iQValuesCounters[i])
            iQValuesCounters[i]->UpdateCoinsDisplay(0, results[i].IQ);
        if (results[i].isExplained && i < explainedIcon.size())
            StartRoutine(ShowIcon(explainedIcon[i]));
    }
}

// The wait suspends only this routine, so Start goes on to the next card.
engine::Routine IQTestSelectionManager::ShowIcon(engine::RectTransform* icon) {
    co_await engine::Wait{ICON_DELAY};
    if (icon) ui::ScaleTo(*icon, 1.0f, ICON_DURATION);
}

void IQTestSelectionManager::OnTestClick(int testIndex) {
    if (leaving) return;
    if (!core::HasIndex(IQTestDataController::LoadedTests(), testIndex)) return;
    leaving = true;
    // Stored before the fade starts, because the IQ test screen reads it.
    clickedIQtestIndex = testIndex;
    core::AudioManager::PlaySound(core::AudioManager::OPEN_SOUND);
    ui::Fade::FadeThenLoad(fade, scene(), core::IQ_TEST);
}

void IQTestSelectionManager::OnBackBtnClick() {
    if (leaving) return;
    leaving = true;
    core::AudioManager::PlaySound(core::AudioManager::CLOSE_SOUND);
    ui::Fade::FadeThenLoad(fade, scene(), core::MAIN_MENU);
}

}  // namespace iqtest
