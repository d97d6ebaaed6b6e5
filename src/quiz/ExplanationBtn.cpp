#include "quiz/ExplanationBtn.h"

#include "core/CurrentSelection.h"
#include "engine/anim/Tween.h"
#include "engine/scene/GameObject.h"
#include "ui/HorizontalLayout.h"

namespace quiz {

bool ExplanationBtn::HasExplanations() {
    const int category = core::currentSelection.clickedCategoryIndex;
    return category == 0 || category == 1;
}

void ExplanationBtn::Start() {
    gameObject().SetActive(HasExplanations());
    if (helpBtnsLayout) helpBtnsLayout->AlignHorizontally();
}

void ExplanationBtn::DoDot(bool show) {
    if (dot) engine::Tween::Scale(*dot, show ? 1.0f : 0.0f, DOT_DURATION);
}

}  // namespace quiz
