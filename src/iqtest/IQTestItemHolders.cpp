/*
 * Fills the pooled pictures and answer buttons from their content records and keeps one answer
 * chosen per question. The choice is stored in the record itself, so Setup can restore it when the
 * player pages back. Static pointers remember the chosen button's image, mark and record, letting
 * a tap on another button undo it. OnQuestionChange must run before the buttons of a new question
 * are set up.
 */
#include "iqtest/IQTestItemHolders.h"

#include <cmath>

#include "engine/anim/Tween.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "iqtest/IQTestLevelController.h"

namespace iqtest {
namespace {
void SetAlphaNow(engine::Image& image, float alpha) {
    // A fade still running from a tap on the previous question would overwrite the new state.
    engine::Tween::KillAll(image.gameObject());
    // The selected alpha of 0.3 becomes 76.5 and is rounded to 77.
    image.color.a = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
}
}  // namespace

engine::Image* IQTestAnswerButtonHolder::previousSelectedImg = nullptr;
engine::GameObject* IQTestAnswerButtonHolder::previousSelectedMark = nullptr;
const core::IQTestAnswerButtonData* IQTestAnswerButtonHolder::previousSelectedData = nullptr;
// Guards the three pointers above: while it is false they may still point at the previous
// question's button and record.
bool IQTestAnswerButtonHolder::isSelectedExists = false;

void IQTestQuestionItemHolder::Awake() {
    if (!questionImage) questionImage = gameObject().GetComponent<engine::Image>();
}

void IQTestQuestionItemHolder::Setup(const core::IQTestQuestionItemData& data) {
    questionImage->sprite.clear();
    questionImage->sprite = data.questionSprite;
}

void IQTestAnswerButtonHolder::Awake() {
    if (!answerImage) answerImage = gameObject().GetComponent<engine::Image>();
}

void IQTestAnswerButtonHolder::Setup(const core::IQTestAnswerButtonData& data) {
    answerImage->sprite.clear();
    // The record is kept by address, not copied, so it must outlive the button's use of it;
    // OnClick writes the choice back through this pointer.
    iQTestAnswerButtonData = &data;
    // A record chosen earlier makes this button the current choice again, so the next tap
    // elsewhere knows what to clear.
    if (data.isSelected) {
        SetAlphaNow(*selectedImg, SELECTED_ALPHA);
        previousSelectedData = &data;
        previousSelectedImg = selectedImg;
        previousSelectedMark = selectedMark;
        isSelectedExists = true;
    } else {
        SetAlphaNow(*selectedImg, 0.0f);
    }
    if (selectedMark) selectedMark->SetActive(data.isSelected);
    answerImage->sprite = data.answerSprite;

    // A recycled button may still carry a mark from its last question, so it is hidden before the
    // mode is checked.
    correctionImg->gameObject().SetActive(false);
    const IQTestLevelController* level = IQTestLevelController::Instance();
    if (!level || !level->isInExplanationMode) return;
    // A right choice gets only the tick. After a wrong choice two buttons are marked: the right
    // answer with the tick and the chosen one with the cross.
    if (data.isCorrect) ShowMark(CORRECT_MARK_COLOR, correctSprite);
    if (data.isSelected && !data.isCorrect) ShowMark(WRONG_MARK_COLOR, wrongSprite);
}

void IQTestAnswerButtonHolder::ShowMark(engine::Color color, const std::string& sprite) {
    correctionImg->color = color;
    // Colour is not the only cue: the right answer carries a tick, a wrong choice a cross.
    if (correctionIcon) correctionIcon->sprite = sprite;
    correctionImg->gameObject().SetActive(true);
}

void IQTestAnswerButtonHolder::OnClick() {
    IQTestLevelController* level = IQTestLevelController::Instance();
    if (!level || level->isInExplanationMode || !iQTestAnswerButtonData) return;
    if (isSelectedExists) {
        // The old choice is cleared before the new one is set. A second tap on the same answer
        // therefore sets its flag to false and then true, and it stays chosen; the other order
        // would leave it unchosen.
        previousSelectedData->isSelected = false;
        engine::Tween::Fade(*previousSelectedImg, 0.0f, SELECT_DURATION);
        if (previousSelectedMark) previousSelectedMark->SetActive(false);
    }
    isSelectedExists = true;
    engine::Tween::Fade(*selectedImg, SELECTED_ALPHA, SELECT_DURATION);
    if (selectedMark) selectedMark->SetActive(true);
    iQTestAnswerButtonData->isSelected = true;
    previousSelectedData = iQTestAnswerButtonData;
    previousSelectedImg = selectedImg;
    previousSelectedMark = selectedMark;
    level->OnAnswerButtonClick(iQTestAnswerButtonData->isCorrect);
}

// Only the flag is dropped, and the records keep their choices. Without this, a first tap on the
// new question would clear the choice stored for the previous one.
void IQTestAnswerButtonHolder::OnQuestionChange() {
    isSelectedExists = false;
}

}  // namespace iqtest
