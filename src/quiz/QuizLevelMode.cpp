/*
 * Runs a catalogue level for the level controller, from the current selection to the saved result.
 * Prepare points the controller at the level's questions and saved record, Question hands them out
 * while resetting the clock, and OnRightAnswer banks the time left. GoesOn ends play once the
 * question index leaves the list. EndPlay then turns the controller's totals into stars, speed and
 * attention, merges them into the saved record, saves, and shows the results.
 */
#include "quiz/QuizLevelMode.h"

#include <algorithm>

#include "core/CurrentSelection.h"
#include "core/DataController.h"
#include "core/PlayHistory.h"
#include "core/SelectedTest.h"
#include "economy/Rater.h"
#include "engine/platform/Log.h"
#include "menus/DailyGoal.h"
#include "quiz/EndLevelMenuPan.h"
#include "quiz/LevelController.h"
#include "quiz/LevelElementsController.h"

namespace quiz {

// Two to four right answers all give 2 stars; counts outside 0 to 5 give none.
int QuizLevelMode::StarsFor(int correctAnswers) {
    if (correctAnswers == 0) return 0;
    if (correctAnswers == 1) return 1;
    if (correctAnswers <= 4) return 2;
    if (correctAnswers == 5) return 3;
    return 0;
}

// False means the selection matches no level or no saved record, and then the question pool is not
// set. The pool points into the catalogue's own list, so nothing is copied.
bool QuizLevelMode::Prepare(LevelController& level) {
    level.timeLimit = LevelController::QUESTION_TIME;
    const int index = core::currentSelection.clickedLevelButtonIndex;
    const core::TestItemData* test = core::SelectedTest();
    core::TestItemDataSaved* savedTest = core::SelectedSavedTest();
    level.currentLevelData = test ? core::ItemAt(test->levelDataList, index) : nullptr;
    level.currentLevelButtonData =
        savedTest ? core::ItemAt(savedTest->levelButtonDataList, index) : nullptr;
    if (!level.currentLevelData || !level.currentLevelButtonData) {
        engine::Log::Error("No level ", index, " in the chosen test; back to the selection");
        return false;
    }
    level.currentLevelButtonData->index = index;
    level.questionsPool = &level.currentLevelData->completeQuestionList;
    return true;
}

const core::CompleteQuestionData* QuizLevelMode::Question(LevelController& level, int index) {
    const core::CompleteQuestionData* question =
        level.questionsPool ? core::ItemAt(*level.questionsPool, index) : nullptr;
    if (!question) {
        engine::Log::Error("Question ", index, " is missing from the level");
        return nullptr;
    }
    // Refilled here for each question, because in this mode the clock does not span questions.
    level.timeRemaining = level.timeLimit;
    return question;
}

void QuizLevelMode::SetupQuestionGrid(LevelElementsController& container,
                                      const core::CompleteQuestionData& question) const {
    container.Setup(core::QuestionGrid(core::SelectedTest(), question), question.questionItemColor,
                    question.questionTextColor, question.questionMarkColor,
                    question.questionMarkTextColor);
}

// Speed is the sum of the time left at right answers: answering with 40 and then 25 seconds left
// gives 65. A miss adds nothing.
void QuizLevelMode::OnRightAnswer(LevelController& level) {
    level.speed += level.timeRemaining;
}

bool QuizLevelMode::GoesOn(const LevelController& level) const {
    return level.questionsPool && core::HasIndex(*level.questionsPool, level.currentQuestionIndex);
}

void QuizLevelMode::EndPlay(LevelController& level) {
    if (!level.currentLevelButtonData) return;
    core::LevelButtonData& saved = *level.currentLevelButtonData;
    ResultData result;
    // Read before the saved stars are raised below; afterwards a first success would look like a
    // replay.
    result.willEarnCoins = saved.obtainedStars <= 0;
    const core::TestItemData* test = core::SelectedTest();
    const std::size_t levelCount = test ? test->levelDataList.size() : 0;
    // Adding one before comparing avoids subtracting from an unsigned count: in a test of 10
    // levels, index 9 gives 10 >= 10. With no test the count is 0 and this is true.
    result.isTestEnd =
        static_cast<std::size_t>(core::currentSelection.clickedLevelButtonIndex) + 1 >= levelCount;
    result.StarsCount = StarsFor(level.correctAnswersCount);
    // Only the gain reaches the test's total: going from 1 star to 3 adds 2, while an equal or
    // worse replay changes neither number.
    if (saved.obtainedStars < result.StarsCount) {
        if (core::TestItemDataSaved* savedTest = core::SelectedSavedTest())
            savedTest->TestItemStars += result.StarsCount - saved.obtainedStars;
        saved.obtainedStars = result.StarsCount;
    }
    result.willEarnCoins = result.willEarnCoins && result.StarsCount > 0;
    // The cast drops the fraction before multiplying, so a sum of 41.9 counts as 41 times the
    // factor.
    result.Speed = LevelController::SPEED_FACTOR * static_cast<int>(level.speed);
    result.Attention = LevelController::ATTENTION_PER_ANSWER * level.correctAnswersCount;
    // Compared before the saved bests are raised, or a better play could never beat them. The
    // halves are whole numbers: sums of 601 and 600 both give 300, which is not higher.
    result.isFlexibilityHigher =
        (result.Speed + result.Attention) / 2 > (saved.speed + saved.attention) / 2;
    // The two bests are kept separately and may come from different plays.
    saved.speed = std::max(saved.speed, result.Speed);
    saved.attention = std::max(saved.attention, result.Attention);
    core::SelectedSavedTestChanged();
    // The record goes to the writer first, so no kill leaves a play in the save without it.
    core::PlayHistory::Record({.mode = core::PlayMode::Quiz,
                               .category = core::currentSelection.clickedCategoryIndex,
                               .test = core::currentSelection.clickedTestIndex,
                               .level = core::currentSelection.clickedLevelButtonIndex,
                               .stars = result.StarsCount,
                               .speed = result.Speed,
                               .score = result.Attention});
    core::DataController::SaveCheckpoint();
    menus::DailyGoal::CelebrateIfJustMet();

    if (EndLevelMenuPan* results = EndLevelMenuPan::Instance()) results->OnLevelEnd(result);
    // The first level of a test, index 0, never opens the rater.
    if (core::currentSelection.clickedLevelButtonIndex > 0 && level.rater) level.rater->OpenRater();
}

}  // namespace quiz
