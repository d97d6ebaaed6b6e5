/*
 * Fills the explanation panel from the level controller's current question and slides it open or
 * closed.
 */
#include "iqtest/IQExplanation.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "iqtest/IQTestLevelController.h"
#include "ui/SlidingPan.h"

namespace iqtest {

void IQExplanation::Start() {
    slidingPan = gameObject().GetComponent<ui::SlidingPan>();
}

void IQExplanation::ShowExplanation() {
    const IQTestLevelController* level = IQTestLevelController::Instance();
    if (explanationText && level) {
        const std::string& text = level->GetExplanationText();
        explanationText->Set(text);
    }
    // Looked up again because the panel can be asked to open before Start has run; OnCloseBtnClick
    // then finds the pointer already set.
    if (!slidingPan) slidingPan = gameObject().GetComponent<ui::SlidingPan>();
    if (slidingPan) slidingPan->OpenPan();
}

void IQExplanation::OnCloseBtnClick() {
    if (slidingPan) slidingPan->ClosePan();
}

}  // namespace iqtest
