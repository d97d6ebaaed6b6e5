/*
 * Marks the right answer among the buttons after a miss, and on a time-out also runs the mark's
 * routine.
 */
#include "quiz/MissFeedback.h"

#include "engine/anim/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "quiz/AnswerButtonHolder.h"
#include "ui/Motion.h"

namespace quiz {

void MissFeedback::Awake() {
    if (!ClaimInstance(*this)) scene().Destroy(gameObject());
}

void MissFeedback::ShowMiss(const std::vector<engine::GameObject*>& answerButtons, bool timedOut) {
    for (engine::GameObject* button : answerButtons) {
        AnswerButtonHolder* holder = button->GetComponent<AnswerButtonHolder>();
        if (holder && holder->answerButtonData.isCorrect) holder->ShowRightAnswer();
    }
    if (timedOut && timeUpMark) {
        // A routine still waiting from an earlier time-out would shrink the new mark too soon.
        StopAllRoutines();
        StartRoutine(PopTimeUp());
    }
}

engine::Routine MissFeedback::PopTimeUp() {
    engine::Tween::KillAll(*timeUpMark);
    ui::ScaleTo(timeUpMark->rectTransform(), 1.0f, POP_DURATION);
    // The wait counts from the start of the growth: shrinking begins at 0.55 s and ends at 0.7 s.
    co_await engine::Wait{POP_DURATION + SHOWN_FOR};
    ui::ScaleTo(timeUpMark->rectTransform(), 0.0f, POP_DURATION);
}

}  // namespace quiz
