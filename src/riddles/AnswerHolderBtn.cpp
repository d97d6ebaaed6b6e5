/*
 * Moves letters in and out of one answer slot and keeps its text and reveal look in step. The
 * controller fills a slot through SetClickedLetterHolderBtn or Reveal; a tap goes through OnClick,
 * which empties the slot and hands the button back to the controller.
 */
#include "riddles/AnswerHolderBtn.h"

#include <cstddef>
#include <string_view>

#include "core/AudioManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "riddles/LetterHolderBtn.h"
#include "riddles/RiddlesLevelController.h"

namespace riddles {

void AnswerHolderBtn::OnClick() {
    if (IsEmpty()) return;
    core::AudioManager::PlaySound(core::AudioManager::CLOSE_SOUND);
    // Placing a button does not clear the reveal look, so a slot can be both filled and marked as
    // revealed.
    if (isRevealed) ShowRevealed(false);
    LetterHolderBtn& sentBack = *clickedLetterHolderBtn;
    // Forget the button first: the controller may ask this slot whether it is empty.
    clickedLetterHolderBtn = nullptr;
    SetText('\0');
    if (riddlesLevelController) riddlesLevelController->OnAnswerHolderBtnClick(sentBack);
}

void AnswerHolderBtn::SetClickedLetterHolderBtn(LetterHolderBtn& letterHolder) {
    clickedLetterHolderBtn = &letterHolder;
    SetText(letterHolder.Character());
}

// OnClick first returns any button held here to the board; on an empty slot it does nothing, not
// even the sound.
void AnswerHolderBtn::Reveal(char character) {
    OnClick();
    ShowRevealed(true);
    SetText(character);
}

// Drops the button without telling the controller, so the caller must put the board right itself,
// as the layout handler does.
void AnswerHolderBtn::Reset() {
    if (isRevealed) ShowRevealed(false);
    clickedLetterHolderBtn = nullptr;
    SetText('\0');
}

void AnswerHolderBtn::ShowRevealed(bool revealed) {
    isRevealed = revealed;
    if (answerHolderBtnLetter)
        answerHolderBtnLetter->color = revealed ? REVEALED_COLOR : NORMAL_COLOR;
    if (revealMark) revealMark->SetActive(revealed);
}

void AnswerHolderBtn::SetText(char character) {
    if (!answerHolderBtnLetter) return;
    const std::size_t length = character == '\0' ? 0 : 1;  // '\0' empties the slot
    answerHolderBtnLetter->Set(std::string_view(&character, length));
}

}  // namespace riddles
