/*
 * Keeps no state of its own: the letter is read from the text, the place from the button's
 * interactable flag and the scale.
 */
#include "riddles/LetterHolderBtn.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace riddles {

char LetterHolderBtn::Character() const {
    return letter && !letter->text.empty() ? letter->text[0] : '\0';
}

bool LetterHolderBtn::IsOnBoard() const {
    // Scale 0 means the pop-in has not reached this button yet.
    return !IsInSlot() && rectTransform().localScale.x > 0.0f;
}

bool LetterHolderBtn::IsInSlot() const {
    return button && !button->interactable;
}

void LetterHolderBtn::SetInSlot(bool inSlot) {
    if (button) button->interactable = !inSlot;
}

}  // namespace riddles
