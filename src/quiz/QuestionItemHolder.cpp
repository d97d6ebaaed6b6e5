/*
 * Fills one cell of the question with a record's text or picture and leaves it at scale 0, active,
 * for the level to grow. Awake finds the cell's own image and rectangle, which Setup then uses
 * without checking, so it has to run before Setup.
 */
#include "quiz/QuestionItemHolder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quiz/LevelController.h"
#include "quiz/LevelElementsController.h"

namespace quiz {

void QuestionItemHolder::Awake() {
    questionItemImage = gameObject().GetComponent<engine::Image>();
    rectTransform = &gameObject().rectTransform();
}

bool QuestionItemHolder::IsMark(const std::string& text) {
    return text == "?" || text == "+" || text == "-" || text == "\u2212" || text == "x" ||
           text == "\u00D7" || text == "/" || text == "\u00F7";
}

// Cells are recycled, so both branches set the sprite as well as the text; otherwise the previous
// question's content would show through.
void QuestionItemHolder::Setup(const core::QuestionItemData& data) {
    questionItemData = data;
    const LevelController* level = LevelController::Instance();
    const LevelElementsController* container =
        level ? level->questionsContainerController : nullptr;
    if (data.isTextType) {
        questionItemImage->sprite.clear();
        questionItemText->Set(data.questionText);
        // Colours come in pairs, cell then text. Without a container the cell keeps the colours it
        // had.
        if (container) {
            const auto colors = IsMark(data.questionText) ? container->GetQuestionMarkColor()
                                                          : container->GetItemsColors();
            questionItemImage->color = colors[0];
            questionItemText->color = colors[1];
        }
    } else {
        // Opaque white replaces the cell colour an earlier text may have left on the image.
        questionItemImage->color = {255, 255, 255, 255};
        questionItemImage->sprite = data.questionSprite;
        questionItemText->Set("");
    }
    rectTransform->localScale = {0.0f, 0.0f};
    gameObject().SetActive(true);
}

}  // namespace quiz
