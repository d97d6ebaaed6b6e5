#pragma once
// One answer button of the question on screen: a picture or a text, the bar of the audience vote,
// and the tap that answers once. Made and recycled by the answer buttons' pool; filled by Setup
// for every question.

#include "core/CatalogueData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Color.h"
#include "ui/SimpleObjectPool.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace quiz {

class AnswerButtonHolder : public engine::Component,
                           public ui::IPooledItem<core::AnswerButtonData> {
public:
    static constexpr float VOTE_DURATION = 0.5f;
    static constexpr engine::Color CORRECT_VOTE_COLOR{69, 195, 74, 200};
    static constexpr engine::Color WRONG_VOTE_COLOR{198, 40, 40, 180};

    core::AnswerButtonData answerButtonData;
    engine::Image* answerButtonImage = nullptr;  // of its own object
    engine::Text* answerButtonText = nullptr;    // from the layout
    engine::Image* voteFill = nullptr;           // from the layout
    engine::GameObject* rightMark = nullptr;     // from the layout: outline and check of a miss
    engine::RectTransform* rectTransform = nullptr;
    bool interactible = true;

    // Shows the record at scale 0, tappable, with an empty vote bar.
    void Setup(const core::AnswerButtonData& data) override;
    void OnClick();
    // After a miss: marks this, the right answer, until the next Setup.
    void ShowRightAnswer();
    // Fills the vote bar to fillPercentage % over half a second.
    void OnVote(float fillPercentage);

protected:
    void Awake() override;

private:
    engine::Routine VoteAnimation(float fill);
    engine::RoutineId voting = 0;
};

}  // namespace quiz
