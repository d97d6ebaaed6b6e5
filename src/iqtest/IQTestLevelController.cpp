/*
 * Runs one IQ test from its first question to its results. Start finds the chosen test and
 * prepares the screen, InitLevel clears old choices, and ShowQuestion rebuilds the page each time
 * the question index moves. Taps on answers come back through OnAnswerButtonClick, which keeps one
 * right-or-wrong entry per question. The test ends through the timer's IsLevelEnd event, whose
 * subscriber counts the right entries and opens the results. In explanation mode the same paging
 * shows the questions again with their answers marked.
 */
#include "iqtest/IQTestLevelController.h"

#include <algorithm>
#include <span>

#include "core/DataController.h"
#include "core/ItemAt.h"
#include "core/Localized.h"
#include "core/PlayHistory.h"
#include "core/ScreenIndex.h"
#include "economy/AdsManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Text.h"
#include "iqtest/IQTestDataController.h"
#include "iqtest/IQTestEndLevelMenu.h"
#include "iqtest/IQTestItemHolders.h"
#include "iqtest/IQTestLayoutManager.h"
#include "iqtest/IQTestPageIndicator.h"
#include "iqtest/IQTestSelectionManager.h"
#include "iqtest/IQTestTimer.h"
#include "ui/ConfirmDialog.h"
#include "ui/Fade.h"
#include "ui/Hierarchy.h"
#include "ui/KeyboardFocus.h"
#include "ui/NumberKeys.h"
#include "ui/SimpleObjectPool.h"

namespace iqtest {

void IQTestLevelController::Awake() {
    if (!ClaimInstance(*this)) scene().Destroy(gameObject());
}

void IQTestLevelController::Start() {
    const int index = IQTestSelectionManager::clickedIQtestIndex;
    currentLevelData = iQTestDataController ? iQTestDataController->TestAt(index) : nullptr;
    // A test without questions is refused here as well, so InitLevel can rely on a valid test with
    // at least one question.
    if (!currentLevelData || currentLevelData->iQTestCompleteQuestionData.empty()) {
        engine::Log::Error("No IQ test ", index, " to play; back to the IQ test selection");
        LeaveFor(core::IQ_TEST_SELECTION);
        return;
    }
    SetupTheme();
    // Subscribed before the first question is shown. This is the only way to EndLevel: SubmitTest
    // merely stops the timer and leaves the results to this event.
    if (testTimer) testTimer->IsLevelEnd.Subscribe([this] { IsLevelEnd(); });
    if (ui::Hierarchy* backStack = ui::Hierarchy::Instance())
        backStack->Push([this] { QuitTest(); });
    InitLevel();
    if (economy::AdsManager* ads = economy::AdsManager::Instance(); ads && ads->adNetworkManager)
        ads->adNetworkManager->RequestInterstaitial();
}

void IQTestLevelController::Update() {
    if (!answerItemsParent) return;
    ui::ShowNumberKeyHints(*answerItemsParent);
    ui::TapChildOfNumberKey(*answerItemsParent);
}

// Asks first only while a test is running and the layout has a dialog; otherwise, as when the
// solutions are being read, it leaves at once. The back stack calls this too.
void IQTestLevelController::QuitTest() {
    if (IsTestRunning() && leaveDialog) {
        leaveDialog->Ask(core::Localized("iq_leave_text"), [this] { LeaveFor(core::MAIN_MENU); });
        return;
    }
    LeaveFor(core::MAIN_MENU);
}

bool IQTestLevelController::IsTestRunning() const {
    return testTimer && testTimer->isLevelActive && !isInExplanationMode;
}

// Read from the records, because correctAnswers holds false both for a wrong answer and for none
// at all. A question with no answer items also counts as unanswered.
int IQTestLevelController::UnansweredCount() const {
    if (!questionsPool) return 0;
    return static_cast<int>(std::count_if(
        questionsPool->begin(), questionsPool->end(),
        [](const core::IQTestCompleteQuestionData& q) {
            return std::none_of(q.answerItems.begin(), q.answerItems.end(),
                                [](const core::IQTestAnswerButtonData& a) { return a.isSelected; });
        }));
}

// Answers each dialog as if the player had chosen to stay, so neither the leave nor the submit
// action is taken.
void IQTestLevelController::CloseDialogs() {
    for (ui::ConfirmDialog* dialog : {leaveDialog, submitDialog})
        if (dialog) dialog->OnStayBtnClick();
}

void IQTestLevelController::LeaveFor(int screen) {
    ui::Fade::FadeThenLoad(fade, scene(), screen);
}

void IQTestLevelController::InitLevel() {
    currentQuestionIndex = 0;
    questionsPool = &currentLevelData->iQTestCompleteQuestionData;
    // The records are shared content: a choice left from an earlier run would show again.
    for (const core::IQTestCompleteQuestionData& question : *questionsPool)
        for (const core::IQTestAnswerButtonData& answer : question.answerItems)
            answer.isSelected = false;
    // Added entries start as false, so a question that is never answered counts as not right. One
    // entry per question also lets OnAnswerButtonClick store its result by question index.
    if (correctAnswers.size() < questionsPool->size()) correctAnswers.resize(questionsPool->size());
    if (pageIndicator) pageIndicator->SetPageCount(static_cast<int>(questionsPool->size()));
    ShowQuestion();
}

void IQTestLevelController::ShowQuestion() {
    const auto* shown =
        questionsPool ? core::ItemAt(*questionsPool, currentQuestionIndex) : nullptr;
    // An index outside the test, such as -1 or the number of questions, leaves the page on screen
    // as it was.
    if (!shown) {
        engine::Log::Error("The IQ test has no question ", currentQuestionIndex);
        return;
    }
    // Also the question that GetExplanationText reads, so the explanation always belongs to the
    // last page shown.
    completeQuestionData = shown;
    const core::IQTestCompleteQuestionData& question = *completeQuestionData;
    // The old items go back to their pools before new ones are spawned, so the same objects can be
    // used again for this question.
    questionItemsObjectPool->RemoveOldSetup(spawnedQuestionItems);
    answerButtonsObjectPool->RemoveOldSetup(spawnedAnswerButtons);
    if (questionText) {
        const std::string& text = English() ? question.questionTextEn : question.questionTextFr;
        questionText->Set(text);
    }
    // Must come before the answers are spawned: a restored choice sets the flag again during
    // Setup, and a reset after that would make the button forget it.
    IQTestAnswerButtonHolder::OnQuestionChange();
    // The pooled buttons come back with the new page's pictures: no ring stays on them.
    if (ui::KeyboardFocus* keys = ui::KeyboardFocus::Instance()) {
        if (answerItemsParent) keys->DropFocusWithin(*answerItemsParent);
        if (questionItemsParent) keys->DropFocusWithin(*questionItemsParent);
    }
    ui::SimpleObjectPool::SpawnObjects<IQTestQuestionItemHolder, core::IQTestQuestionItemData>(
        *questionItemsObjectPool,
        std::span<const core::IQTestQuestionItemData>(question.questionItems), spawnedQuestionItems,
        *questionItemsParent);
    ui::SimpleObjectPool::SpawnObjects<IQTestAnswerButtonHolder, core::IQTestAnswerButtonData>(
        *answerButtonsObjectPool,
        std::span<const core::IQTestAnswerButtonData>(question.answerItems), spawnedAnswerButtons,
        *answerItemsParent);
    // Last, because the layout is worked out for items already placed in the two grids.
    if (iQTestLayoutManager) iQTestLayoutManager->UpdateLayout(question);
}

void IQTestLevelController::LoadNextQuestion() {
    currentQuestionIndex += 1;
    ShowQuestion();
}

void IQTestLevelController::LoadPreviousQuestion() {
    currentQuestionIndex -= 1;
    ShowQuestion();
}

// Used by the results panel to begin the solutions. The page indicator and the index are both set
// back to the start, so they agree on the page when it is drawn.
void IQTestLevelController::LoadFirstQuestion() {
    if (pageIndicator) pageIndicator->GoToFirstQuestion();
    currentQuestionIndex = 0;
    core::PlayHistory::StartClock();
    ShowQuestion();
}

void IQTestLevelController::OnAnswerButtonClick(bool isCorrect) {
    engine::Log::Debug("IQ test answer chosen: ", isCorrect ? "right" : "wrong");
    // Each tap overwrites the question's entry, so only the last choice counts: right and then
    // wrong leaves false.
    if (core::HasIndex(correctAnswers, currentQuestionIndex))
        correctAnswers[static_cast<std::size_t>(currentQuestionIndex)] = isCorrect;
}

void IQTestLevelController::SubmitTest() {
    // Once the test has ended the button is gone; a tap that slips through must not end it twice.
    if (!testTimer || !testTimer->isLevelActive) return;
    const int unanswered = UnansweredCount();
    // With every question answered there is nothing to confirm, and without a dialog there is no
    // way to ask, so the test ends straight away.
    if (unanswered == 0 || !submitDialog) {
        testTimer->StopTimer();
        return;
    }
    // One open question has its own wording: 24 of 25 answered uses "iq_unanswered_one", 23 of 25
    // uses "iq_unanswered_many" with 2 filled in.
    std::string question =
        core::Localized(unanswered == 1 ? "iq_unanswered_one" : "iq_unanswered_many");
    core::FillIn(question, "{count}", unanswered);
    submitDialog->Ask(question, [this] {
        // Checked again because the clock may run out while the dialog waits for an answer.
        if (testTimer && testTimer->isLevelActive) testTimer->StopTimer();
    });
}

void IQTestLevelController::IsLevelEnd() {
    EndLevel();
}

void IQTestLevelController::EndLevel() {
    // The clock ran out under a question: the results answer it.
    CloseDialogs();
    // Entries are counted, not taps, so the result is the number of questions whose last choice
    // was right.
    const int count =
        static_cast<int>(std::count(correctAnswers.begin(), correctAnswers.end(), true));
    if (iQTestEndLevel) iQTestEndLevel->ShowResultsMenu(count);
}

void IQTestLevelController::SetupTheme() {
    if (!backgroundGradient || !currentLevelData) return;
    backgroundGradient->color1 = currentLevelData->gradientTheme.color1;
    backgroundGradient->color2 = currentLevelData->gradientTheme.color2;
}

const std::string& IQTestLevelController::GetExplanationText() const {
    // The function returns a reference, so the empty text must outlive the call; it is given until
    // a first question has been shown.
    static const std::string none;
    if (!completeQuestionData) return none;
    return English() ? completeQuestionData->ExplanationEn : completeQuestionData->ExplanationFr;
}

bool IQTestLevelController::English() {
    return core::DataController::PlaysInEnglish();
}

}  // namespace iqtest
