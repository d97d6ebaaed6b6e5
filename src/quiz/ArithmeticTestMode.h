#pragma once
// An arithmetic test on the level screen: questions asked of the generator as play goes on, one
// clock for the whole test, the running score on its label, and at the end the best score kept
// and the test's own end panel. On the level controller's object, which finds it when the chosen
// category is the arithmetic one; dies with its screen.

#include "arithmetic/ArithmeticTestsLevelManager.h"
#include "engine/scene/Component.h"
#include "quiz/LevelMode.h"

namespace ui {
class ValueUpdater;
}

namespace quiz {

class ArithmeticTestMode final : public engine::Component, public LevelMode {
public:
    // From the layout.
    ui::ValueUpdater* scoreDisplayUpdater = nullptr;
    float cellTextSize = 42.0f;  // the cells' text size, shrunk for numbers that would overflow

    arithmetic::ArithmeticTestsLevelManager generator;

    bool Prepare(LevelController& level) override;
    void OnRestart() override;
    const core::CompleteQuestionData* Question(LevelController& level, int index) override;
    bool ClockSpansQuestions() const override { return true; }
    void SetupQuestionGrid(LevelElementsController& container,
                           const core::CompleteQuestionData& question) const override;
    void OnQuestionLaidOut(const LevelController& level) const override;
    void OnRightAnswer(LevelController& level) override;
    bool GoesOn(const LevelController& level) const override;
    void EndPlay(LevelController& level) override;

private:
    void ShowScore(arithmetic::ArithmeticTestsLevelManager::ScoreCount count);
};

}  // namespace quiz
