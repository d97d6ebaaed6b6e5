/*
 * Ends an IQ test: ShowResultsMenu computes the IQ, records the play, saves a better score and
 * wakes the hidden panel, then starts two routines side by side. DisplayResults opens the panel
 * and brings in its parts in turn, starting the score count on the way, while ShowInforation types
 * out the rating. The solution button charges the price if it is still owed, then hands the screen
 * back to the level controller in explanation mode. The saved result is looked up by the test
 * index chosen on the selection screen.
 */
#include "iqtest/IQTestEndLevelMenu.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/AudioManager.h"
#include "core/DataController.h"
#include "core/ItemAt.h"
#include "core/Localized.h"
#include "core/PlayHistory.h"
#include "core/ScreenIndex.h"
#include "economy/AdsManager.h"
#include "economy/Rater.h"
#include "economy/ShopPanManager.h"
#include "engine/anim/Tween.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "iqtest/IQGraph.h"
#include "iqtest/IQTestLevelController.h"
#include "iqtest/IQTestSelectionManager.h"
#include "menus/DailyGoal.h"
#include "ui/Fade.h"
#include "ui/Motion.h"
#include "ui/SlidingPan.h"
#include "ui/Toast.h"

namespace iqtest {
namespace {
void Grow(engine::RectTransform* rect) {
    if (rect)
        ui::ScaleTo(*rect, 1.0f, IQTestEndLevelMenu::GROW_DURATION).SetEase(engine::Ease::OutCirc);
}
}  // namespace

// The panel hides itself only after claiming the instance and taking its sliding pan, so the level
// controller can still reach it while it is inactive. A second copy destroys itself instead.
void IQTestEndLevelMenu::Awake() {
    if (!ClaimInstance(*this)) {
        scene().Destroy(gameObject());
        return;
    }
    slidingPan = gameObject().GetComponent<ui::SlidingPan>();
    gameObject().SetActive(false);
}

// The divisor is a fixed 25, not the number of questions in the test. 30 right answers give 1.2 ×
// 100 = 120, which RatingKey places in "range_3", because "range_2" begins at 121.
int IQTestEndLevelMenu::ComputeIQ(int correctAnswersCount) {
    return static_cast<int>(static_cast<float>(correctAnswersCount) / 25.0f * 100.0f);
}

// The bounds are tested from the top down and the first match wins, so their order matters: 90
// fails the test for 91 and falls to "range_5".
const char* IQTestEndLevelMenu::RatingKey(int IQ) {
    if (IQ >= 141) return "range_1";
    if (IQ >= 121) return "range_2";
    if (IQ >= 111) return "range_3";
    if (IQ >= 91) return "range_4";
    if (IQ >= 81) return "range_5";
    if (IQ >= 71) return "range_6";
    return "range_7";
}

// The pointer leads into the save's own list, so writing through it changes the save data
// directly; SaveCheckpoint must follow. It is null when there is no data controller or no entry
// for the test.
core::IQTestSaveData* IQTestEndLevelMenu::SavedResult() {
    core::DataController* data = core::DataController::Instance();
    const int index = IQTestSelectionManager::clickedIQtestIndex;
    core::IQTestSaveData* saved =
        data ? core::ItemAt(data->gameData.iQTestSaveDataList, index) : nullptr;
    if (!saved) engine::Log::Error("The save holds no result for IQ test ", index);
    return saved;
}

void IQTestEndLevelMenu::ShowResultsMenu(int correctAnswersCount) {
    core::AudioManager::PlaySound(core::AudioManager::END_SOUND);
    const int IQ = ComputeIQ(correctAnswersCount);
    core::IQTestSaveData* saved = SavedResult();
    // Taken before the new score is stored, because the title below still needs to know whether
    // the old one was beaten. An equal score is not a new best, and without a saved entry the
    // answer is false.
    const bool best = saved && saved->IQ < IQ;
    // The record goes to the writer first, so no kill leaves a play in the save without it.
    core::PlayHistory::Record({.mode = core::PlayMode::IQTest,
                               .test = IQTestSelectionManager::clickedIQtestIndex,
                               .score = IQ});
    if (best) {
        saved->IQ = IQ;
        core::DataController::SaveCheckpoint();
    }
    menus::DailyGoal::CelebrateIfJustMet();
    if (iQScoreTitleText) iQScoreTitleText->Set(core::Localized(best ? "iq_b_score" : "iq_score"));
    if (economy::AdsManager* ads = economy::AdsManager::Instance(); ads && ads->adNetworkManager)
        ads->adNetworkManager->ShowInterstaitial();
    // With no saved entry the solution counts as not bought, so the price and the coin are shown.
    const bool bought = saved && saved->isExplained;
    if (solutionText) solutionText->Set(bought ? BOUGHT_CAPTION : PRICED_CAPTION);
    if (coinIcon) coinIcon->SetActive(!bought);
    // Routines need an active owner: the panel comes out of hiding before its sequences start.
    gameObject().SetActive(true);
    StartRoutine(ShowInforation(IQ));
    StartRoutine(DisplayResults(IQ));
}

// The waits add up: the title grows at 0.3 seconds, the score panel at 0.4, and the count, the
// cursor and the buttons start at 0.5.
engine::Routine IQTestEndLevelMenu::DisplayResults(int IQ) {
    if (slidingPan) slidingPan->OpenPan([this] { QuitIQTest(); }, false);
    co_await engine::Wait{0.3f};
    Grow(iQScoreTitle);
    co_await engine::Wait{0.1f};
    Grow(iQscorePan);
    co_await engine::Wait{0.1f};
    StartRoutine(UpdateIQScoreDisplay(IQ));
    if (iQGraph) iQGraph->RunGraphCursor(IQ);
    Grow(exitBtn);
    Grow(restartBtn);
    // The results stay in view: a due prompt waits until they have gone (to the solutions).
    if (rater && slidingPan) rater->OpenRaterOnceGone(*slidingPan);
}

engine::Routine IQTestEndLevelMenu::UpdateIQScoreDisplay(int IQ) {
    if (!iQScore) co_return;
    float elapsed = 0.0f;
    while (elapsed < SCORE_COUNT_DURATION) {
        // For an IQ of 120, half a second in shows 60. The loop ends before the fraction is sure
        // to reach 1, so the exact score is set once more after it.
        const float t = std::clamp(elapsed / SCORE_COUNT_DURATION, 0.0f, 1.0f);
        iQScore->SetNumber(static_cast<int>(std::floor(static_cast<float>(IQ) * t)));
        elapsed += engine::Time::deltaTime;
        co_await engine::EndOfFrame();
    }
    iQScore->SetNumber(IQ);
}

engine::Routine IQTestEndLevelMenu::ShowInforation(int IQ) {
    if (!informationText) co_return;
    typedRating = core::Localized(RatingKey(IQ));
    // One character at a time, never half of an accented letter.
    for (std::size_t at = 0; at < typedRating.size();) {
        // The wait comes before every character except the first, which appears at once.
        if (at > 0) co_await engine::Wait{LETTER_DELAY};
        // The offset counts bytes and moves to the end of the next whole character, so the text
        // set below is always a valid beginning of the rating.
        at = engine::NextCharacter(typedRating, at);
        informationText->Set(std::string_view(typedRating).substr(0, at));
    }
}

void IQTestEndLevelMenu::OnIQSolutionBtnClick() {
    core::IQTestSaveData* saved = SavedResult();
    core::DataController* data = core::DataController::Instance();
    if (!saved || !data) return;
    if (!saved->isExplained) {
        // Exactly 2000 coins are enough. With fewer, nothing in the save changes: the toast tells
        // the player why and the shop opens.
        if (data->gameData.coins < SOLUTION_PRICE) {
            std::string refusal = core::Localized("coins_short");
            core::FillIn(refusal, "{coins}", SOLUTION_PRICE);
            ui::Toast::Show(coinsShortIcon, refusal);
            if (shopPanManager) shopPanManager->OpenShop();
            return;
        }
        // The purchase and its cost are both set before the one checkpoint, so that save holds the
        // two together. On later clicks the flag skips this block and no coins are taken.
        saved->isExplained = true;
        data->gameData.AddCoins(-SOLUTION_PRICE);
        core::DataController::SaveCheckpoint();
    }
    ShowSolution();
}

// Explanation mode must be on before the first question loads, because the answer buttons read the
// flag in Setup to decide whether to show their marks.
void IQTestEndLevelMenu::ShowSolution() {
    if (submitBtn) submitBtn->SetActive(false);
    if (explanationBtn) explanationBtn->SetActive(true);
    IQTestLevelController* level = IQTestLevelController::Instance();
    if (level) level->isInExplanationMode = true;
    if (slidingPan) slidingPan->ClosePan();
    if (level) level->LoadFirstQuestion();
}

void IQTestEndLevelMenu::QuitIQTest() {
    ui::Fade::FadeThenLoad(fade, scene(), core::MAIN_MENU);
}

// Only the screen is loaded again: the level controller takes the same test from the static index,
// and its InitLevel clears the earlier choices.
void IQTestEndLevelMenu::Restart() {
    ui::Fade::FadeThenLoad(fade, scene(), core::IQ_TEST);
}

}  // namespace iqtest
