/*
 * Plays the icon and reports to the level through two routines started together, so the report
 * depends on its own timer and not on the animation's steps.
 */
#include "quiz/AnswerCorrectionIcon.h"

#include "engine/anim/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "quiz/LevelController.h"
#include "ui/Motion.h"

namespace quiz {

void AnswerCorrectionIcon::Awake() {
    if (!ClaimInstance(*this)) scene().Destroy(gameObject());
}

void AnswerCorrectionIcon::Correct(bool isCorrect) {
    holderImage->sprite = isCorrect ? correctSprite : wrongSprite;
    // Both contour colours have alpha 0, which hides the contour until IconAnimation raises it.
    contour->color = isCorrect ? CORRECT_CONTOUR : WRONG_CONTOUR;
    // Tweens left from a previous answer would go on changing the scale and alpha reset below.
    engine::Tween::KillAll(holderImage->gameObject());
    engine::Tween::KillAll(contour->gameObject());
    holderImage->rectTransform().localScale = {0.0f, 0.0f};
    holderImage->color.a = 255;
    contour->rectTransform().localScale = {1.0f, 1.0f};
    // This also cancels an earlier NotifyLevel that is still waiting, so its report doesn't arrive
    // during the new icon.
    StopAllRoutines();
    StartRoutine(IconAnimation());
    StartRoutine(NotifyLevel());
}

engine::Routine AnswerCorrectionIcon::IconAnimation() {
    ui::ScaleTo(holderImage->rectTransform(), 1.0f, GROW_DURATION);
    co_await engine::Wait{GROW_DURATION};
    contour->color.a = 255;
    ui::ScaleTo(contour->rectTransform(), CONTOUR_SCALE, CONTOUR_DURATION);
    co_await engine::Wait{CONTOUR_WAIT};
    // The fade starts at 0.25 + 0.35 = 0.6 s and lasts 0.15 s, ending at 0.75 s.
    // ANIMATION_DURATION must stay in step with this sum.
    engine::Tween::Fade(*holderImage, 0.0f, FADE_DURATION);
    engine::Tween::Fade(*contour, 0.0f, FADE_DURATION);
}

engine::Routine AnswerCorrectionIcon::NotifyLevel() {
    co_await engine::Wait{ANIMATION_DURATION};
    if (LevelController* level = LevelController::Instance()) level->OnCorrectionIconAnimEnd();
}

}  // namespace quiz
