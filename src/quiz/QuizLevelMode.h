#pragma once
// A quiz level of the catalogue on the level screen: its five questions one by one, a minute
// each, and at the end its stars, speed and attention kept in the saved level record. Held by the
// level controller; keeps no state of its own beyond the controller's fields.

#include "quiz/LevelMode.h"

namespace quiz {

class QuizLevelMode final : public LevelMode {
public:
    bool Prepare(LevelController& level) override;
    void OnRestart() override {}
    const core::CompleteQuestionData* Question(LevelController& level, int index) override;
    bool ClockSpansQuestions() const override { return false; }
    void SetupQuestionGrid(LevelElementsController& container,
                           const core::CompleteQuestionData& question) const override;
    void OnQuestionLaidOut(const LevelController& /*level*/) const override {}
    void OnRightAnswer(LevelController& level) override;
    bool GoesOn(const LevelController& level) const override;
    void EndPlay(LevelController& level) override;

    // Stars for a number of right answers out of five.
    static int StarsFor(int correctAnswers);
};

}  // namespace quiz
