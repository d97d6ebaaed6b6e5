/*
 * Shows the verdict on a riddle and leads on to the next one, a retry or the main menu.
 * CorrectRiddle fills in the texts, then either opens the end panel or starts ShowUI, which brings
 * in the panel, the coin change and the buttons in timed steps. Next and retry both pass through
 * Leave, which hides the panel and lets just one tap act. The isShown flag and the back key entry
 * are set in CorrectRiddle and cleared in Leave.
 */
#include "riddles/RiddleCorrection.h"

#include "core/AudioManager.h"
#include "core/Localized.h"
#include "core/ScreenIndex.h"
#include "economy/AdsManager.h"
#include "economy/CoinsCounter.h"
#include "engine/anim/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "riddles/RiddlesLevelController.h"
#include "ui/DarkBackgroundFader.h"
#include "ui/Fade.h"
#include "ui/Motion.h"
#include "ui/SlidingPan.h"

namespace riddles {

void RiddleCorrection::Start() {
    riddleCorrection = &rectTransform();
}

// Gives 0 until Start has taken the rectangle.
float RiddleCorrection::Height() const {
    return riddleCorrection ? riddleCorrection->sizeDelta.y : 0.0f;
}

void RiddleCorrection::CorrectRiddle(bool isCorrect, bool isQuestionAlreadeyAnswered) {
    core::AudioManager::PlaySound(core::AudioManager::END_SOUND);
    if (congrat) congrat->Set(core::Localized(isCorrect ? "awesome" : "oups"));
    if (description) description->Set(core::Localized(isCorrect ? "correct" : "wrong"));
    // On a riddle solved earlier no coins move, so the sign and counter stay untouched and their
    // container is hidden.
    if (!isQuestionAlreadeyAnswered) {
        if (sign) sign->Set(isCorrect ? "+" : "-");
        if (coinsCounter) coinsCounter->Init();
    }
    if (coinsContaienr) coinsContaienr->SetActive(!isQuestionAlreadeyAnswered);
    // Returning here leaves isShown false and ShowUI unstarted, so this panel stays out of view
    // behind the end panel, whose callback goes home.
    if (isCorrect && riddlesLevelController && riddlesLevelController->AreAllRiddlesAnswered()) {
        if (riddleEnd) riddleEnd->OpenPan([this] { OnHomeBtnClick(); }, false);
        return;
    }
    isShown = true;
    // Only a miss takes over the back key, which then acts as the retry button.
    if (ui::Hierarchy* backStack = ui::Hierarchy::Instance(); backStack && !isCorrect)
        missEntry = backStack->Push([this] { OnRestartBtnClick(); });
    StartRoutine(ShowUI(isCorrect, isQuestionAlreadeyAnswered));
}

// The steps overlap: the drop lasts 0.5 s, but coins and buttons start at 0.4 s. The buttons are
// full size at 0.7 s, and the ad is asked for at 0.8 s.
engine::Routine RiddleCorrection::ShowUI(bool isCorrect, bool isQuestionAlreadeyAnswered) {
    InitBtns();
    if (darkBackgroundFader) darkBackgroundFader->FadeBackground(true);
    // With a height of 400 the panel rests at y = -200; Leave sends it to 200 + 50 = 250.
    if (riddleCorrection)
        ui::MoveTo(*riddleCorrection, {0.0f, -Height() / 2.0f}, DROP_DURATION, ui::MotionWay::In)
            .SetEase(engine::Ease::OutCubic);
    co_await engine::Wait{STEP_WAIT};
    if (!isQuestionAlreadeyAnswered && coinsCounter)
        coinsCounter->UpdateCoinsDisplay(0, isCorrect ? RiddlesLevelController::FIRST_SOLVE_REWARD
                                                      : RiddlesLevelController::WRONG_ANSWER_COST);
    if (homeBtn) ui::ScaleTo(*homeBtn, 1.0f, BUTTON_GROW);
    // The button not chosen stays at the scale 0 InitBtns gave it.
    if (engine::RectTransform* choice = isCorrect ? nextBtn : restartBtn)
        ui::ScaleTo(*choice, 1.0f, BUTTON_GROW);
    co_await engine::Wait{STEP_WAIT};
    if (economy::AdsManager* ads = economy::AdsManager::Instance(); ads && ads->adNetworkManager)
        ads->adNetworkManager->ShowInterstaitial();
}

bool RiddleCorrection::Leave() {
    if (!isShown) return false;
    // Cleared at once, while the panel is still moving, so a second tap cannot skip a riddle or
    // restart twice.
    isShown = false;
    // Removes the miss's entry so the back key stops meaning retry; after a right answer it is 0
    // and there is nothing to remove.
    if (ui::Hierarchy* backStack = ui::Hierarchy::Instance(); backStack && missEntry != 0)
        backStack->Remove(missEntry);
    missEntry = 0;
    if (riddleCorrection)
        ui::MoveTo(*riddleCorrection, {0.0f, Height() / 2.0f + HIDDEN_MARGIN}, DROP_DURATION,
                   ui::MotionWay::Out)
            .SetEase(engine::Ease::OutCubic);
    if (darkBackgroundFader) darkBackgroundFader->FadeBackground(false);
    return true;
}

void RiddleCorrection::OnNextBtnClick() {
    // Leave comes first in the condition because it also closes the panel, which must happen even
    // without a controller.
    if (Leave() && riddlesLevelController) riddlesLevelController->ShowNextQuestion();
}

void RiddleCorrection::OnRestartBtnClick() {
    if (Leave() && riddlesLevelController) riddlesLevelController->RestartQuestion();
}

void RiddleCorrection::OnHomeBtnClick() {
    ui::Fade::FadeThenLoad(fade, scene(), core::MAIN_MENU);
}

void RiddleCorrection::InitBtns() {
    for (engine::RectTransform* button : {homeBtn, nextBtn, restartBtn})
        if (button) button->localScale = {0.0f, 0.0f};
}

}  // namespace riddles
