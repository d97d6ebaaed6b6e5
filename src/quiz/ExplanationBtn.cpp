/*
 * Settles at start whether the button shows, before the row of help buttons is aligned so that the
 * spacing follows it, and later scales the dot in or out.
 */
#include "quiz/ExplanationBtn.h"

#include "core/CatalogueData.h"
#include "core/CurrentSelection.h"
#include "engine/scene/GameObject.h"
#include "ui/HorizontalLayout.h"
#include "ui/Motion.h"

namespace quiz {

bool ExplanationBtn::HasExplanations() {
    return core::HasExplanations(core::currentSelection.clickedCategoryIndex);
}

void ExplanationBtn::Start() {
    gameObject().SetActive(HasExplanations());
    if (helpBtnsLayout) helpBtnsLayout->AlignHorizontally();
}

void ExplanationBtn::DoDot(bool show) {
    if (dot) ui::ScaleTo(*dot, show ? 1.0f : 0.0f, DOT_DURATION);
}

}  // namespace quiz
