#pragma once
// What differs between the two kinds of play on the level screen: a quiz level of the catalogue
// (QuizLevelMode) and a generated arithmetic test (ArithmeticTestMode). The level controller runs
// one flow and asks its mode at each of these steps; the mode is chosen when the screen starts and
// lives as long as the controller.

namespace core {
struct CompleteQuestionData;
}

namespace quiz {

class LevelController;
class LevelElementsController;

class LevelMode {
public:
    LevelMode() = default;
    LevelMode(const LevelMode&) = delete;
    LevelMode& operator=(const LevelMode&) = delete;
    virtual ~LevelMode() = default;

    // Takes the chosen level or test and sets the clock's limit; false, logged, when there is
    // nothing to play.
    virtual bool Prepare(LevelController& level) = 0;
    // Play starts (again) from the first question.
    virtual void OnRestart() = 0;
    // The question at `index`, its clock started; null, logged, when the level has none there.
    virtual const core::CompleteQuestionData* Question(LevelController& level, int index) = 0;
    // The clock runs across the questions rather than anew for each.
    virtual bool ClockSpansQuestions() const = 0;
    virtual void SetupQuestionGrid(LevelElementsController& container,
                                   const core::CompleteQuestionData& question) const = 0;
    // The question's items and answers are in their cells.
    virtual void OnQuestionLaidOut(const LevelController& level) const = 0;
    // A right answer or a skip, already counted in the level's correctAnswersCount.
    virtual void OnRightAnswer(LevelController& level) = 0;
    // Whether play goes on to the question at the level's currentQuestionIndex.
    virtual bool GoesOn(const LevelController& level) const = 0;
    // Scores the play that has just ended, keeps what it improved and shows its end panel.
    virtual void EndPlay(LevelController& level) = 0;
};

}  // namespace quiz
