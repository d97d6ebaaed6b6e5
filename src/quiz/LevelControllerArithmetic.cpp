// The level controller's part in an arithmetic test: a generated question for every step, one
// clock for the whole test, the best score and the test's own end panel.

#include <cmath>

#include "arithmetic/ArithmeticTestsLevelManager.h"
#include "core/CurrentSelection.h"
#include "core/DataController.h"
#include "core/PlayHistory.h"
#include "core/SelectedTest.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "menus/DailyGoal.h"
#include "quiz/AnswerButtonHolder.h"
#include "quiz/ArithmeticEndLevel.h"
#include "quiz/LevelController.h"
#include "quiz/LevelElementsController.h"
#include "quiz/LevelHearts.h"
#include "quiz/QuestionItemHolder.h"

namespace quiz {
namespace {

constexpr float CELL_TEXT_MARGIN = 0.85f;  // of the cell's width, for the text

// Back to the label's full size, then smaller if its text would overflow the cell.
void FitToCell(engine::Text* label, float fullSize) {
    if (!label) return;
    label->fontSize = fullSize;
    const float width = label->gameObject().rectTransform().Size().x * CELL_TEXT_MARGIN;
    const float needed = label->PreferredWidth();
    if (needed > width && needed > 0.0f) label->fontSize = std::floor(fullSize * width / needed);
}

}  // namespace

void LevelController::SetupArithmeticQuestion() {
    // The clock is not reset: its 120 s run across the whole test.
    completeQuestionData = &arithmeticTestsLevelManager->GenerateQuestion(currentQuestionIndex);
    questionsContainerController->SetupArithmeticQuestion(completeQuestionData->questionItemColor,
                                                          completeQuestionData->questionMarkColor);
}

void LevelController::FitArithmeticTexts() {
    const float fullSize = arithmeticTestsLevelManager->cellTextSize;
    for (engine::GameObject* item : questionItemObjects)
        if (auto* holder = item->GetComponent<QuestionItemHolder>())
            FitToCell(holder->questionItemText, fullSize);
    for (engine::GameObject* button : answerButtonObjects)
        if (auto* holder = button->GetComponent<AnswerButtonHolder>())
            FitToCell(holder->answerButtonText, fullSize);
}

void LevelController::OnArithmeticEndLevel() {
    ResultData result;
    // The same figure as the score label the test counted up.
    result.Attention =
        arithmetic::ArithmeticTestsLevelManager::POINTS_PER_ANSWER * correctAnswersCount;
    core::ArithmeticData* saved = core::SelectedArithmeticTest();
    if (saved && saved->score < result.Attention) saved->score = result.Attention;
    // The record goes to the writer first, so no kill leaves a play in the save without it.
    core::PlayHistory::Record({.mode = core::PlayMode::Arithmetic,
                               .test = core::currentSelection.clickedTestIndex,
                               .score = result.Attention});
    core::DataController::SaveCheckpoint();
    menus::DailyGoal::CelebrateIfJustMet();
    if (ArithmeticEndLevel* panel = ArithmeticEndLevel::Instance()) panel->OnTestEnd(result);
}

void LevelController::ContinuePlayingArithmeticTest() {
    timeLimit = ARITHMETIC_TIME;
    timeRemaining = ARITHMETIC_TIME;
    if (LevelHearts* hearts = LevelHearts::Instance()) hearts->Init();
    UpdateTimeDisplay();
}

}  // namespace quiz
