#pragma once
// The panel that shows the written explanation of the question on screen. Lives on its own
// panel object of the level screen, hidden until Help opens it; dies with the screen.

#include "core/ExplanationData.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace ui {
class SlidingPan;
}

namespace quiz {

class ExplanationPan : public engine::Component {
public:
    engine::Text* explanationText = nullptr;  // from the layout
    ui::SlidingPan* slidingPan = nullptr;     // of its own object, taken when first active
    // The card grows with its text between these heights; around the text it keeps `frame`
    // (title band, close button, margins). From the layout; a largest height of 0 keeps the card.
    float smallestHeight = 0.0f;
    float largestHeight = 0.0f;
    float frame = 0.0f;

    // Slides the panel in (the back key closes it) and shows the explanation on a card as tall as
    // it needs.
    void OpenPan(const core::ExplanationItem& explanation);
    // Bound to the panel's close button.
    void OnCloseBtnClick();

protected:
    void Start() override;
};

}  // namespace quiz
