/*
 * Runs a quiz level from the star screen through its questions to the end of play. A LevelMode
 * supplies the questions and decides what differs between an ordinary level and the arithmetic
 * test, while this class keeps the question index, the timer, the pooled items and the running
 * animations. ShowQuestion fetches a question, resets Help and then starts either a memorise phase
 * or the question itself; an answer or a timeout goes through OnAnswerButtonClick, and the end of
 * the correction leads to the next question or to EndLevel. The flag isLevelActive gates the
 * timer, the answers and the purchases.
 */
#include "quiz/LevelController.h"

#include <algorithm>
#include <span>
#include <utility>

#include "core/AudioManager.h"
#include "core/CurrentSelection.h"
#include "core/DataController.h"
#include "core/LocalizationManager.h"
#include "core/PlayHistory.h"
#include "core/ScreenIndex.h"
#include "core/SelectedTest.h"
#include "economy/AdsManager.h"
#include "engine/anim/Tween.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "quiz/AnswerButtonHolder.h"
#include "quiz/AnswerCorrectionIcon.h"
#include "quiz/ArithmeticTestMode.h"
#include "quiz/Help.h"
#include "quiz/LevelElementsController.h"
#include "quiz/LevelHearts.h"
#include "quiz/LevelMode.h"
#include "quiz/MemorisePhase.h"
#include "quiz/MenuNavigation.h"
#include "quiz/MissFeedback.h"
#include "quiz/QuestionItemHolder.h"
#include "ui/Fade.h"
#include "ui/Hierarchy.h"
#include "ui/Motion.h"
#include "ui/SimpleObjectPool.h"

namespace quiz {
namespace {

// Gives null when the ads manager is absent, so callers can skip the ad and carry on.
economy::AdNetworkManager* AdNetwork() {
    economy::AdsManager* ads = economy::AdsManager::Instance();
    return ads ? ads->adNetworkManager : nullptr;
}

}  // namespace

void LevelController::Awake() {
    if (!ClaimInstance(*this)) scene().Destroy(gameObject());
}

void LevelController::Start() {
    core::AudioManager::PlaySound(core::AudioManager::MUSIC);
    if (ui::Hierarchy* backStack = ui::Hierarchy::Instance())
        backStack->Push([this] { OnBackKey(); });
    arithmetic = core::currentSelection.clickedCategoryIndex == core::ARITHMETIC_CATEGORY;
    // The cast gives both branches one type. Only the arithmetic branch can yield null, when the
    // component is not on this object, and nothing below may run without a mode.
    mode = arithmetic ? static_cast<LevelMode*>(gameObject().GetComponent<ArithmeticTestMode>())
                      : &quizLevel;
    if (!mode) {
        engine::Log::Error("The level screen has no arithmetic test; back to the selection");
        GoToSelectionMenu();
        return;
    }
    InitLevel();
    if (core::currentSelection.clickedCategoryIndex == 0 &&
        core::currentSelection.clickedTestIndex == 0 && questionItemParent)
        questionItemParent->SetActive(false);
}

// Serves the first level and each move to the next one. No question is asked here: the level stops
// at the star screen once the mode has prepared it.
void LevelController::InitLevel() {
    if (!mode->Prepare(*this)) {
        GoToSelectionMenu();
        return;
    }
    ShowStarScreen();
    if (economy::AdNetworkManager* ads = AdNetwork()) ads->RequestInterstaitial();
}

void LevelController::ShowStarScreen() {
    if (levelStartScreen) levelStartScreen->SetActive(true);
}

void LevelController::RestartLevel() {
    if (ui::Hierarchy* backStack = ui::Hierarchy::Instance()) {
        // Handlers left by open panels are dropped, then the level's own is put back, so the next
        // back key reaches OnBackKey and not a panel of the previous run.
        backStack->Clear();
        backStack->Push([this] { OnBackKey(); });
    }
    currentQuestionIndex = 0;
    correctAnswersCount = 0;
    if (LevelHearts* hearts = LevelHearts::Instance()) hearts->Init();
    speed = 0.0f;
    // The time left of a test is kept: a restart from the pause panel goes on with it.
    mode->OnRestart();
    ShowQuestion();
}

// A null question means that the mode has none for this index, and the level ends. AskQuestion and
// ShowMemorised dereference completeQuestionData, so they may only run after this check has
// passed.
void LevelController::ShowQuestion() {
    completeQuestionData = mode->Question(*this, currentQuestionIndex);
    if (!completeQuestionData) {
        EndLevel();
        return;
    }
    if (currentQuestionIndex == 0) core::PlayHistory::StartClock();
    // Help is reset before StartPlay makes the level active, so the options used on the last
    // question cannot block this one.
    if (Help* help = Help::Instance()) help->InitAtNewQuestion(mode->ClockSpansQuestions());
    // When a memorise phase begins, AskQuestion is not called here; play is already active, but
    // Update holds the timer while the phase runs.
    if (memorisePhase && memorisePhase->Begin(*completeQuestionData)) {
        UpdateTimeDisplay();
        StartPlay();
        return;
    }
    AskQuestion();
    StartPlay();
}

// The order matters: grids are set up for this question, old items go back to their pools, new
// ones are spawned, and only then are the layouts refreshed, since they have to place the new
// items. The growing animations start last, on items already in position.
void LevelController::AskQuestion() {
    const core::CompleteQuestionData& question = *completeQuestionData;
    mode->SetupQuestionGrid(*questionsContainerController, question);
    answersContainerController->Setup(core::AnswerGrid(core::SelectedTest(), question),
                                      question.answerItemColor, question.answerTextColor);

    ClearQuestion();
    ui::SimpleObjectPool::SpawnObjects<QuestionItemHolder, core::QuestionItemData>(
        *questionItemsObjectPool, std::span<const core::QuestionItemData>(question.questionItems),
        questionItemObjects, *questionItemParent);
    ui::SimpleObjectPool::SpawnObjects<AnswerButtonHolder, core::AnswerButtonData>(
        *answerButtonsObjectPool, std::span<const core::AnswerButtonData>(question.answers),
        answerButtonObjects, *answerButtonParent);
    questionsContainerController->RefreshLayout();
    answersContainerController->RefreshLayout();
    mode->OnQuestionLaidOut(*this);
    growQuestions = StartRoutine(ScaleUpRandomly(questionItemObjects));
    growAnswers = StartRoutine(ScaleUpRandomly(answerButtonObjects));
    UpdateTimeDisplay();
}

void LevelController::ShowMemorised(std::span<const core::QuestionItemData> items) {
    const core::CompleteQuestionData& question = *completeQuestionData;
    questionsContainerController->Setup(core::MemoriseGrid(core::SelectedTest(), question),
                                        question.questionItemColor, question.questionTextColor,
                                        question.questionMarkColor, question.questionMarkTextColor);
    // Takes away the previous answers too, and none are spawned here, so the player sees only the
    // items to remember.
    ClearQuestion();
    ui::SimpleObjectPool::SpawnObjects<QuestionItemHolder, core::QuestionItemData>(
        *questionItemsObjectPool, items, questionItemObjects, *questionItemParent);
    questionsContainerController->RefreshLayout();
    growQuestions = StartRoutine(ScaleUpRandomly(questionItemObjects, MEMORISE_GROW_DURATION));
}

bool LevelController::IsMemorising() const {
    return memorisePhase && memorisePhase->IsRunning();
}

void LevelController::ClearQuestion() {
    // The routines hold plain pointers to pooled objects, so they are stopped before those objects
    // are handed back and reused.
    StopRoutine(growQuestions);
    StopRoutine(growAnswers);
    // A fifty-fifty of the last question must not go on with the pooled buttons of this one.
    StopRoutine(eliminateAnswers);
    eliminatedAnswers.clear();
    questionItemsObjectPool->RemoveOldSetup(questionItemObjects);
    answerButtonsObjectPool->RemoveOldSetup(answerButtonObjects);
}

// Leaves the level inactive when the first-play pages are due; Help activates it once they are
// closed. If the save data or Help is absent, play starts at once.
void LevelController::StartPlay() {
    core::DataController* data = core::DataController::Instance();
    Help* help = Help::Instance();
    if (data && help && !data->gameData.AreIndicationsShown(arithmetic)) {
        isLevelActive = false;
        help->ShowIndications();
    } else {
        isLevelActive = true;
    }
}

void LevelController::Update() {
    // The question's clock starts when the question is asked.
    if (!isLevelActive) return;
    // A back key pressed between questions is served here, on the first active frame, before any
    // time is taken off.
    if (pauseAsked) {
        pauseAsked = false;
        if (pausePan) pausePan->OnPauseButtonClick();
        return;
    }
    if (IsMemorising()) return;
    if (const Help* help = Help::Instance(); help && (help->isTimeFrozen || help->explaining))
        return;
    timeRemaining -= engine::Time::deltaTime;
    UpdateTimeDisplay();
    // The exact comparison works because the clamp returns 0 itself once time is used up: with
    // 0.01 s left and a frame of 0.016 s, the remainder is -0.006 and the fill is 0. A timeout
    // then counts as a wrong answer.
    if (TimeFill() == 0.0f) OnAnswerButtonClick(false);
}

// Share of the time left, from 0 to 1: 5 seconds of 20 give 0.25. A limit of zero or less gives 0
// and avoids the division.
float LevelController::TimeFill() const {
    return timeLimit > 0.0f ? std::clamp(timeRemaining / timeLimit, 0.0f, 1.0f) : 0.0f;
}

void LevelController::UpdateTimeDisplay() {
    if (timerDisk) timerDisk->fillAmount = TimeFill();
}

void LevelController::OnAnswerButtonClick(bool isCorrect) {
    if (!isLevelActive) return;
    // Cleared first, so a second tap or a timeout during the correction is ignored and one
    // question cannot cost two hearts.
    isLevelActive = false;
    if (AnswerCorrectionIcon* icon = AnswerCorrectionIcon::Instance()) {
        icon->Correct(isCorrect);
    } else {
        engine::Log::Error("The level screen has no correction icon; moving on at once");
        OnCorrectionIconAnimEnd();
    }
    if (isCorrect) {
        core::AudioManager::PlaySound(core::AudioManager::RIGHT_SOUND);
        correctAnswersCount += 1;
        mode->OnRightAnswer(*this);
    } else {
        core::AudioManager::PlaySound(core::AudioManager::WRONG_SOUND);
        if (LevelHearts* hearts = LevelHearts::Instance()) hearts->HideHeart();
        if (MissFeedback* feedback = MissFeedback::Instance())
            feedback->ShowMiss(answerButtonObjects, TimeFill() == 0.0f);
    }
}

// The heart of a wrong answer has been taken by now, so losing the last one ends the level here. A
// screen without hearts also ends it.
void LevelController::OnCorrectionIconAnimEnd() {
    const LevelHearts* hearts = LevelHearts::Instance();
    if (hearts && hearts->GetActiveHeartsCount() != 0) {
        LoadNextQuestion();
    } else {
        EndLevel();
    }
}

void LevelController::LoadNextQuestion() {
    // Raised before GoesOn, so the mode judges by the index of the question to come.
    currentQuestionIndex += 1;
    if (mode->GoesOn(*this)) {
        ShowQuestion();
    } else {
        EndLevel();
    }
}

void LevelController::EndLevel() {
    isLevelActive = false;
    // Drops a back key still waiting, which would otherwise open the pause panel when play next
    // becomes active.
    pauseAsked = false;
    core::AudioManager::PlaySound(core::AudioManager::END_SOUND);
    if (economy::AdNetworkManager* ads = AdNetwork()) ads->ShowInterstaitial();
    mode->EndPlay(*this);
}

// Refills the time and the hearts but keeps the question index and the right answers, so the test
// goes on from where it stopped.
void LevelController::ContinuePlayingArithmeticTest() {
    timeLimit = ARITHMETIC_TIME;
    timeRemaining = ARITHMETIC_TIME;
    if (LevelHearts* hearts = LevelHearts::Instance()) hearts->Init();
    UpdateTimeDisplay();
}

bool LevelController::IsNextLevelLocked() const {
    const core::TestItemDataSaved* savedTest = core::SelectedSavedTest();
    const int i = currentLevelButtonData ? currentLevelButtonData->index : 0;
    // The stars needed grow by three per level: index 2 needs 7, so 6 stars leave the next level
    // locked. Without level data the index counts as 0 and one star is enough; without a saved
    // test the level is locked.
    return !savedTest || savedTest->TestItemStars < 3 * i + 1;
}

void LevelController::LoadNextLevel() {
    if (IsNextLevelLocked()) {
        GoToSelectionMenu();
        return;
    }
    // The selection moves on before InitLevel, so the mode prepares the new level and not the one
    // just played.
    core::currentSelection.clickedLevelButtonIndex += 1;
    InitLevel();
}

// The category and test played are noted in DataController before the fade, so they outlive this
// screen's selection step and are set by the time the selection scene loads.
void LevelController::GoToSelectionMenu() {
    if (core::DataController* data = core::DataController::Instance()) {
        data->fromLevel = true;
        data->clickedCategoryIndex = core::currentSelection.clickedCategoryIndex;
        data->clickedTestIndex = core::currentSelection.clickedTestIndex;
    }
    ui::Fade::FadeThenLoad(fade, scene(), core::SELECTION);
}

void LevelController::QuitGame() {
    core::AudioManager::PlaySound(core::AudioManager::CLOSE_SOUND);
    GoToSelectionMenu();
}

// Leaves the level from the star screen, opens the pause panel during play, and otherwise
// remembers the request for Update.
void LevelController::OnBackKey() {
    if (levelStartScreen && levelStartScreen->activeSelf()) {
        QuitGame();
        return;
    }
    // Between questions the panel cannot open yet (PausePan): it opens as play goes on.
    if (!isLevelActive) {
        pauseAsked = true;
        return;
    }
    if (pausePan) pausePan->OnPauseButtonClick();
}

// Acts on the return to the app, not on leaving it: the player comes back to the pause panel
// instead of a running timer.
void LevelController::OnApplicationPause(bool paused) {
    if (!paused && pausePan) pausePan->OnPauseButtonClick();
}

bool LevelController::IsBuyHeartAllowed() const {
    const LevelHearts* hearts = LevelHearts::Instance();
    // Hearts may not outnumber the questions left, the current one included: with three left, a
    // third heart can be bought but not a fourth.
    return hearts &&
           hearts->GetActiveHeartsCount() < core::QUESTIONS_PER_LEVEL - currentQuestionIndex;
}

// Moves on without the correction icon. OnRightAnswer has to come before LoadNextQuestion, which
// changes the index and may replace the question.
void LevelController::OnSkipBtnClick() {
    // The skipped question counts as answered right with the time left now.
    correctAnswersCount += 1;
    mode->OnRightAnswer(*this);
    LoadNextQuestion();
}

void LevelController::OnFifityBtnClick() {
    // The handle is kept so that ClearQuestion can stop the routine when the question changes.
    eliminateAnswers = StartRoutine(EliminateHalfAnswers());
}

// Shrinks wrong answers one after another in random order until half of the buttons, rounded down,
// are gone: 2 of 4, or 2 of 5. The right answer is passed over wherever it falls in the order.
engine::Routine LevelController::EliminateHalfAnswers() {
    // A copy: the question may change while the buttons shrink.
    const std::vector<engine::GameObject*> buttons = answerButtonObjects;
    const std::size_t half = buttons.size() / 2;
    std::size_t eliminated = 0;
    for (const std::size_t index : RandomOrder(buttons.size())) {
        const AnswerButtonHolder* holder = buttons[index]->GetComponent<AnswerButtonHolder>();
        if (!holder || holder->answerButtonData.isCorrect || eliminated >= half) continue;
        engine::GameObject& button = *buttons[index];
        // Bought while the answers are still growing in: the shrink wins over the entrance.
        engine::Tween::KillAll(button);
        // Recorded so that ScaleUpRandomly, if still running, does not grow this button back to
        // full size.
        eliminatedAnswers.push_back(&button);
        ui::ScaleTo(button.rectTransform(), 0.0f, ELIMINATE_DURATION);
        eliminated += 1;
        co_await engine::Wait{ELIMINATE_STEP};
    }
}

// Gives the right answer a share between 55 and 90 and splits the rest at random. With 70 for the
// right one, 30 remain; a first wrong answer drawing 12 leaves at most 18 for the next.
void LevelController::OnVoteBtnClick() {
    const int correct = engine::Random::Range(55, 90);
    float rest = static_cast<float>(100 - correct);
    for (engine::GameObject* button : answerButtonObjects) {
        AnswerButtonHolder* holder = button->GetComponent<AnswerButtonHolder>();
        if (!holder) continue;
        if (holder->answerButtonData.isCorrect) {
            holder->OnVote(static_cast<float>(correct));
            continue;
        }
        // Never past what is left, so the shares add up to 100 at most.
        const float upper = std::max(rest, 0.0f);
        // The lower bound drops with the upper one, so the range is not turned round when less
        // than 1 is left: with 0.4 remaining, both bounds are 0.4.
        const float share = engine::Random::Range(std::min(1.0f, upper), upper);
        rest -= share;
        holder->OnVote(share);
    }
}

// Walks down category, test, level and question, where a failed step makes the later ones null and
// ends in an empty item with a logged error.
core::ExplanationItem LevelController::FetchExplanationData() const {
    const core::LocalizationManager* texts = core::LocalizationManager::Instance();
    const auto* category = texts ? core::ItemAt(texts->GetExplanationData().categoryExplanations,
                                                core::currentSelection.clickedCategoryIndex)
                                 : nullptr;
    const auto* test =
        category ? core::ItemAt(category->TestExplanations, core::currentSelection.clickedTestIndex)
                 : nullptr;
    const auto* level =
        test ? core::ItemAt(test->levelExplanations, core::currentSelection.clickedLevelButtonIndex)
             : nullptr;
    const auto* found =
        level ? core::ItemAt(level->explanationItems, currentQuestionIndex) : nullptr;
    core::ExplanationItem item;
    if (found) {
        item = *found;
    } else {
        engine::Log::Error("No explanation for question ", currentQuestionIndex,
                           " of the level played");
    }
    // Set for a missing explanation too, because Help uses this index to find the saved flag of
    // the question.
    item.expIndex = currentQuestionIndex;
    return item;
}

// Takes the list by value, since the member vectors may be refilled while the routine waits
// between items.
engine::Routine LevelController::ScaleUpRandomly(std::vector<engine::GameObject*> list,
                                                 float duration) {
    for (const std::size_t index : RandomOrder(list.size())) {
        co_await engine::Wait{GROW_STEP};
        engine::GameObject* item = list[index];
        // Checked after the wait, as a fifty-fifty may have removed the button in the meantime.
        if (std::find(eliminatedAnswers.begin(), eliminatedAnswers.end(), item) !=
            eliminatedAnswers.end())
            continue;
        ui::ScaleTo(item->rectTransform(), 1.0f, duration);
    }
}

// Gives the indexes of a list of count entries in shuffled order, from random keys drawn for the
// sort; the callers use them directly as positions.
std::vector<std::size_t> LevelController::RandomOrder(std::size_t count) {
    return engine::RandomOrder(count, [] { return engine::Random::Range(0, 1 << 30); });
}

}  // namespace quiz
