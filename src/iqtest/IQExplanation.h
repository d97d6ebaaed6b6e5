#pragma once
// The panel with the written explanation of the question on screen, in explanation mode. Lives on
// its own panel object of the IQ test screen, hidden until the explanation button opens it; dies
// with the screen.

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace ui {
class SlidingPan;
}

namespace iqtest {

class IQExplanation : public engine::Component {
public:
    ui::SlidingPan* slidingPan = nullptr;     // of its own object, taken when first active
    engine::Text* explanationText = nullptr;  // from the layout

    void ShowExplanation();
    // Bound to the panel's close button.
    void OnCloseBtnClick();

protected:
    void Start() override;
};

}  // namespace iqtest
