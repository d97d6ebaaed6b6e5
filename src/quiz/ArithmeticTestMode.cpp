#include "quiz/ArithmeticTestMode.h"

#include <cmath>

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
#include "quiz/QuestionItemHolder.h"
#include "ui/ValueUpdater.h"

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

bool ArithmeticTestMode::Prepare(LevelController& level) {
    level.timeLimit = LevelController::ARITHMETIC_TIME;
    level.timeRemaining = LevelController::ARITHMETIC_TIME;
    generator.OnTestClick(core::currentSelection.clickedTestIndex);
    return true;
}

void ArithmeticTestMode::OnRestart() {
    ShowScore(generator.InitScore());
}

const core::CompleteQuestionData* ArithmeticTestMode::Question(LevelController& /*level*/,
                                                               int index) {
    // The clock is not reset: its 120 s run across the whole test.
    return &generator.GenerateQuestion(index);
}

void ArithmeticTestMode::SetupQuestionGrid(LevelElementsController& container,
                                           const core::CompleteQuestionData& question) const {
    container.SetupArithmeticQuestion(question.questionItemColor, question.questionMarkColor);
}

void ArithmeticTestMode::OnQuestionLaidOut(const LevelController& level) const {
    // Late questions have long numbers: they shrink to their cells.
    for (engine::GameObject* item : level.questionItemObjects)
        if (auto* holder = item->GetComponent<QuestionItemHolder>())
            FitToCell(holder->questionItemText, cellTextSize);
    for (engine::GameObject* button : level.answerButtonObjects)
        if (auto* holder = button->GetComponent<AnswerButtonHolder>())
            FitToCell(holder->answerButtonText, cellTextSize);
}

void ArithmeticTestMode::OnRightAnswer(LevelController& level) {
    ShowScore(generator.UpdateScoreDipslay(level.correctAnswersCount));
}

bool ArithmeticTestMode::GoesOn(const LevelController& level) const {
    return level.TimeFill() != 0.0f;
}

void ArithmeticTestMode::EndPlay(LevelController& level) {
    ResultData result;
    // The same figure as the score label the test counted up.
    result.Attention =
        arithmetic::ArithmeticTestsLevelManager::POINTS_PER_ANSWER * level.correctAnswersCount;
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

void ArithmeticTestMode::ShowScore(arithmetic::ArithmeticTestsLevelManager::ScoreCount count) {
    if (scoreDisplayUpdater)
        scoreDisplayUpdater->UpdateValue(static_cast<float>(count.from),
                                         static_cast<float>(count.to));
}

}  // namespace quiz
