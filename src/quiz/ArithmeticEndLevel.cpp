#include "quiz/ArithmeticEndLevel.h"

#include <string>

#include "core/Localized.h"
#include "core/SelectedTest.h"
#include "economy/AdsManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "quiz/LevelController.h"
#include "ui/SlidingPan.h"
#include "ui/Toast.h"
#include "ui/ValueUpdater.h"

namespace quiz {

void ArithmeticEndLevel::Awake() {
    if (!ClaimInstance(*this)) {
        scene().Destroy(gameObject());
        return;
    }
    MenuNavigation::Awake();
}

void ArithmeticEndLevel::OnTestEnd(ResultData data) {
    resultData = data;
    if (scoreUpdater) scoreUpdater->Init();
    ShowBestScore();
    // While the panel is open the back key leaves the test, as the exit button does.
    if (slidingPan) slidingPan->OpenPan([this] { OnExitBtnClick(); }, true);
}

void ArithmeticEndLevel::ShowBestScore() {
    const core::ArithmeticData* saved = core::SelectedArithmeticTest();
    const std::string text =
        core::Localized("ar_best") + " " + std::to_string(saved ? saved->score : 0);
    if (bestScoreText) bestScoreText->Set(text);
}

void ArithmeticEndLevel::OnLerpEnd(bool center) {
    MenuNavigation::OnLerpEnd(center);
    if (center) {
        UpdateScores();
    } else {
        // Whichever button closed the panel, the test goes on or starts again with a full clock.
        ContinuePlaying();
    }
}

void ArithmeticEndLevel::UpdateScores() {
    if (scoreUpdater) scoreUpdater->UpdateValue(0.0f, static_cast<float>(resultData.Attention));
}

void ArithmeticEndLevel::ContinuePlaying() {
    LevelController* level = LevelController::Instance();
    if (!level) return;
    level->ContinuePlayingArithmeticTest();
    // The missed question still shows its right answer: play goes on with a fresh one.
    if (actionToPerform == ActionToPerform::RESUME) level->LoadNextQuestion();
}

void ArithmeticEndLevel::OnRewardedContinueBtnClick() {
    economy::AdsManager* ads = economy::AdsManager::Instance();
    if (!ads) {
        OnVideoResult(economy::ShowResult::Failed);
        return;
    }
    ads->ShowRewardedVideoAd([this](economy::ShowResult result) { OnVideoResult(result); });
}

void ArithmeticEndLevel::OnVideoResult(economy::ShowResult showResult) {
    switch (showResult) {
        case economy::ShowResult::Finished:
            OnResumeBtnClick();
            break;
        case economy::ShowResult::Failed:
            engine::Log::Info("failded");
            // The panel stays open; the player is told why nothing happened.
            ui::Toast::Show(videoIcon, core::Localized("r_fail"));
            break;
        case economy::ShowResult::Skipped:
            engine::Log::Info("skipped");
            break;
    }
}

}  // namespace quiz
