/*
 * Fills the explanation panel, slides it in and fits the height of the card to the measured text.
 */
#include "quiz/ExplanationPan.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "ui/SlidingPan.h"

namespace quiz {

void ExplanationPan::Start() {
    slidingPan = gameObject().GetComponent<ui::SlidingPan>();
    gameObject().SetActive(false);
}

void ExplanationPan::OpenPan(const core::ExplanationItem& explanation) {
    if (slidingPan) slidingPan->OpenPan();
    if (explanationText) explanationText->Set(explanation.explanationText);
    if (!explanationText || largestHeight <= 0.0f) return;
    // Set once per opening; a spare line covers wrapping at the window's own pixel size.
    engine::TextLayout layout;
    // The text's sizeDelta is added to the card's: a card 600 wide whose text has a sizeDelta of
    // -40 is measured with lines wrapped at 560.
    const float width = gameObject().rectTransform().sizeDelta.x +
                        explanationText->gameObject().rectTransform().sizeDelta.x;
    engine::LayOutText(
        explanationText->text, explanationText->richText,
        {explanationText->bold, static_cast<int>(std::lround(explanationText->fontSize))}, width,
        layout);
    // With text 200 high, lines of 30 and a frame of 120 the card asks for 350, which is then held
    // between the two heights.
    const float needed = layout.Height() + layout.lineHeight + frame;
    gameObject().rectTransform().sizeDelta.y = std::clamp(needed, smallestHeight, largestHeight);
}

void ExplanationPan::OnCloseBtnClick() {
    if (slidingPan) slidingPan->ClosePan();
}

}  // namespace quiz
