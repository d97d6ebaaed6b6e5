/*
 * Resets a recycled button for each question and turns a tap into one answer for the level
 * controller. Setup stores the record, whose isCorrect later decides both what OnClick reports and
 * the colour of the vote bar. Awake must have run before Setup, which uses the image and transform
 * cached there.
 */
#include "quiz/AnswerButtonHolder.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quiz/LevelController.h"
#include "quiz/LevelElementsController.h"

namespace quiz {

void AnswerButtonHolder::Awake() {
    answerButtonImage = gameObject().GetComponent<engine::Image>();
    rectTransform = &gameObject().rectTransform();
}

void AnswerButtonHolder::Setup(const core::AnswerButtonData& data) {
    answerButtonData = data;
    voteFill->fillAmount = 0.0f;
    if (rightMark) rightMark->SetActive(false);
    interactible = true;
    // A vote still animating from the previous question would otherwise go on filling the bar just
    // emptied.
    StopRoutine(voting);
    voting = 0;
    if (data.isTextType) {
        answerButtonImage->sprite.clear();
        answerButtonText->Set(data.answerText);
        const LevelController* level = LevelController::Instance();
        if (const LevelElementsController* container =
                level ? level->answersContainerController : nullptr) {
            // The container supplies a pair of colours: the first for the button's image, the
            // second for its text.
            const auto colors = container->GetItemsColors();
            answerButtonImage->color = colors[0];
            answerButtonText->color = colors[1];
        }
    } else {
        answerButtonImage->sprite = data.answerSprite;
        answerButtonText->Set("");
    }
    rectTransform->localScale = {0.0f, 0.0f};
    gameObject().SetActive(true);
}

void AnswerButtonHolder::OnClick() {
    LevelController* level = LevelController::Instance();
    // A tap the level refuses (the help pages are on their way, a panel is leaving) must not use
    // the button up: it would stay dead for the rest of the question.
    if (!interactible || !level || !level->IsLevelActive()) return;
    // Closed before the level is told, so a second tap on the same question is ignored.
    interactible = false;
    level->OnAnswerButtonClick(answerButtonData.isCorrect);
}

void AnswerButtonHolder::ShowRightAnswer() {
    if (rightMark) rightMark->SetActive(true);
}

void AnswerButtonHolder::OnVote(float fillPercentage) {
    voteFill->color = answerButtonData.isCorrect ? CORRECT_VOTE_COLOR : WRONG_VOTE_COLOR;
    // A new vote replaces a running one, so two routines never write the same bar.
    StopRoutine(voting);
    voting = StartRoutine(VoteAnimation(fillPercentage / 100.0f));
}

engine::Routine AnswerButtonHolder::VoteAnimation(float fill) {
    float elapsed = 0.0f;
    while (elapsed < VOTE_DURATION) {
        // The factor 2 matches VOTE_DURATION of 0.5 s: a 40 % vote has fill 0.4 and stands at 0.2
        // after 0.25 s. Change both together.
        voteFill->fillAmount = fill * std::min(1.0f, elapsed * 2.0f);
        elapsed += engine::Time::deltaTime;
        co_await engine::NextFrame();
    }
    voteFill->fillAmount = fill;
}

}  // namespace quiz
