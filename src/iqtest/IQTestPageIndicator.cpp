/*
 * Pages the IQ test one question per tap and keeps two positions in step: its own page, counted
 * from 1, and the level controller's question index, counted from 0. Turn moves both by the same
 * step and checks no range itself; it relies on the click handlers, which act only while their
 * button is interactable.
 */
#include "iqtest/IQTestPageIndicator.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "iqtest/IQTestLevelController.h"

namespace iqtest {

void IQTestPageIndicator::Start() {
    GoToFirstQuestion();
}

void IQTestPageIndicator::OnNextQuestionClick() {
    if (nextBtn && nextBtn->interactable) Turn(+1);
}

void IQTestPageIndicator::OnPreviousQuestionClick() {
    if (previousBtn && previousBtn->interactable) Turn(-1);
}

void IQTestPageIndicator::Turn(int step) {
    if (IQTestLevelController* level = IQTestLevelController::Instance()) {
        level->currentQuestionIndex += step;
        level->ShowQuestion();
    }
    currentQuestionIndex += step;
    UpdateQuestionIndexText();
    UpdateBtnInteractivity();
}

void IQTestPageIndicator::UpdateQuestionIndexText() {
    if (questionIndexText) questionIndexText->SetNumber(currentQuestionIndex);
}

void IQTestPageIndicator::UpdateBtnInteractivity() {
    // On page 1 of 40 only "next" works, on page 40 only "previous".
    if (previousBtn) previousBtn->interactable = currentQuestionIndex != 1;
    if (nextBtn) nextBtn->interactable = currentQuestionIndex < lastPage;
}

// Resets the page shown here but not the controller's question index.
void IQTestPageIndicator::GoToFirstQuestion() {
    currentQuestionIndex = 1;
    UpdateQuestionIndexText();
    UpdateBtnInteractivity();
}

void IQTestPageIndicator::SetPageCount(int count) {
    lastPage = count;
    if (pageCountText) pageCountText->Set("/ " + std::to_string(count));
    UpdateBtnInteractivity();
}

}  // namespace iqtest
