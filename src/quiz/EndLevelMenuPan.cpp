/*
 * Presents a finished level's results in two stages around the panel's slide. OnLevelEnd stores
 * the results and blanks the widgets before the panel opens; once it is centred, OnLerpEnd credits
 * the coins and starts the counts, the stars and, after a test's last level, the banner. All these
 * steps read resultData, so it must be set before Init and stay unchanged while the panel is up.
 * When the panel leaves, the banner and the coin counter are put away.
 */
#include "quiz/EndLevelMenuPan.h"

#include <string>

#include "core/CurrentSelection.h"
#include "core/DataController.h"
#include "core/Localized.h"
#include "core/SelectedTest.h"
#include "drawing/DrawDisplayer.h"
#include "economy/CoinsCounter.h"
#include "economy/CoinsDisplay.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quiz/LevelController.h"
#include "ui/Motion.h"
#include "ui/SlidingPan.h"

namespace quiz {
namespace {
using core::Localized;

}  // namespace

void EndLevelMenuPan::Awake() {
    // A duplicate leaves before the base class's Awake, so it sets up no navigation while waiting
    // to be destroyed.
    if (!ClaimInstance(*this)) {
        scene().Destroy(gameObject());
        return;
    }
    MenuNavigation::Awake();
}

void EndLevelMenuPan::OnLevelEnd(ResultData data) {
    // Only an open pad is closed: one opened and closed earlier stays active but owns nothing.
    if (drawDisplayer && drawDisplayer->IsInDrawMode()) drawDisplayer->OnExitDrawMode();
    resultData = data;
    Init();
    // The callback gives the back key the same effect as the exit button while the panel is open.
    if (slidingPan) slidingPan->OpenPan([this] { OnExitBtnClick(); }, true);
}

void EndLevelMenuPan::OnNextBtnClicked() {
    // Init turns the button off at the end of a test, so a call arriving by another route than the
    // button does nothing then either.
    if (nextBtn && nextBtn->interactable) OnNextBtnClick();
}

void EndLevelMenuPan::OnLerpEnd(bool center) {
    MenuNavigation::OnLerpEnd(center);
    if (center) {
        UpdateEndLevelMenuResults();
        return;
    }
    // The banner belongs to these results: it goes with them, whatever comes next (a replay).
    if (testEnd && testEnd->gameObject().activeSelf()) testEnd->ClosePanWithoutSound();
    if (resultData.willEarnCoins && coinsCounter) coinsCounter->Init();
}

void EndLevelMenuPan::Init() {
    for (engine::RectTransform* star : stars) star->localScale = {0.0f, 0.0f};
    for (engine::Image* fill : {speedFill, attentionFill, flexibilityFill})
        if (fill) fill->fillAmount = 0.0f;
    // No stars gives "bad", all three "awesome", and one or two "good".
    const char* headline = resultData.StarsCount == 0   ? "bad"
                           : resultData.StarsCount == 3 ? "awesome"
                                                        : "good";
    if (mention) mention->Set(Localized(headline));
    // The description and the coin counter are alternatives: willEarnCoins shows one and hides the
    // other.
    if (description) description->gameObject().SetActive(!resultData.willEarnCoins);
    if (coinsCounterObject) coinsCounterObject->SetActive(resultData.willEarnCoins);
    if (!resultData.willEarnCoins && description) {
        description->Set(Localized(resultData.isFlexibilityHigher ? "h_score" : "better"));
        description->color = resultData.isFlexibilityHigher ? HIGH_SCORE_COLOR : BETTER_COLOR;
    }
    if (nextBtn) nextBtn->interactable = !resultData.isTestEnd;
    const LevelController* level = LevelController::Instance();
    // The lock needs a next level to refer to, so it stays hidden at the end of a test. It does
    // not disable the button, which depends on isTestEnd alone.
    if (nextLock) nextLock->SetActive(!resultData.isTestEnd && level && level->IsNextLevelLocked());
}

void EndLevelMenuPan::UpdateEndLevelMenuResults() {
    if (resultData.willEarnCoins) {
        if (core::DataController* data = core::DataController::Instance())
            data->gameData.AddCoins(LEVEL_COINS);
        // Saved after the credit, so that the checkpoint includes the new coins.
        core::DataController::SaveCheckpoint();
        // Counts to the amount credited, so the label ends on what the balance gained.
        if (coinsCounter) coinsCounter->UpdateCoinsDisplay(0, LEVEL_COINS);
        if (coinsDisplay) coinsDisplay->UpdateCoinsDisplay();
    }
    StartRoutine(UpdateEndLevelScores(resultData.Speed, speedFill, speedText));
    StartRoutine(UpdateEndLevelScores(resultData.Attention, attentionFill, attentionText));
    // The third score is the mean of the other two in whole numbers: 700 and 601 give 650.
    StartRoutine(UpdateEndLevelScores((resultData.Speed + resultData.Attention) / 2,
                                      flexibilityFill, flexibilityText));
    StartRoutine(ShowStars());
    const core::TestItemData* test = core::SelectedTest();
    // The index counts from 0: in a test of 10 levels, index 9 gives 10 >= 10 and brings up the
    // banner.
    if (test && static_cast<std::size_t>(core::currentSelection.clickedLevelButtonIndex) + 1 >=
                    test->levelDataList.size())
        StartRoutine(ShowTestEnd());
}

engine::Routine EndLevelMenuPan::UpdateEndLevelScores(int value, engine::Image* fill,
                                                      engine::Text* valueText) {
    float elapsed = 0.0f;
    while (elapsed < SCORE_DURATION) {
        // Cut to a whole number first, so bar and label show the same figure: halfway through, 451
        // gives 225. The writes after the loop set the full value.
        const int shown = static_cast<int>(static_cast<float>(value) * (elapsed / SCORE_DURATION));
        if (valueText) valueText->SetNumber(shown);
        if (fill) fill->fillAmount = static_cast<float>(shown) / MAX_SCORE;
        elapsed += engine::Time::deltaTime;
        co_await engine::NextFrame();
    }
    if (valueText) valueText->SetNumber(value);
    if (fill) fill->fillAmount = static_cast<float>(value) / MAX_SCORE;
}

engine::Routine EndLevelMenuPan::ShowStars() {
    // The second bound keeps a star count larger than the layout's list from reading past its end.
    for (int i = 0; i < resultData.StarsCount && static_cast<std::size_t>(i) < stars.size(); ++i) {
        ui::ScaleTo(*stars[static_cast<std::size_t>(i)], 1.0f, STAR_DURATION);
        // Waits between starts, so the stars appear one after another from the zero scale Init
        // gave them.
        co_await engine::Wait{STAR_WAIT};
    }
}

engine::Routine EndLevelMenuPan::ShowTestEnd() {
    if (!testEnd) co_return;
    // Activated before the delay, which also marks the banner for OnLerpEnd to close if the panel
    // leaves.
    testEnd->gameObject().SetActive(true);
    if (const core::TestItemData* test = core::SelectedTest())
        if (testType) testType->Set(Localized(test->name));
    co_await engine::Wait{TEST_END_DELAY};
    testEnd->OpenPan();
}

}  // namespace quiz
