#include "quiz/ExplanationPan.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/SlidingPan.h"

namespace quiz {

void ExplanationPan::Start() {
    slidingPan = gameObject().GetComponent<ui::SlidingPan>();
    gameObject().SetActive(false);
}

void ExplanationPan::OpenPan(const core::ExplanationItem& explanation) {
    if (slidingPan) slidingPan->OpenPan();
    engine::ShowText(explanationText, explanation.explanationText);
}

void ExplanationPan::OnCloseBtnClick() {
    if (slidingPan) slidingPan->ClosePan();
}

}  // namespace quiz
