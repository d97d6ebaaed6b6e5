#pragma once
// The explanation help button's own behaviour: it exists only in the categories that have
// written explanations (0 and 1), re-spreading the row of help buttons without it elsewhere,
// and shows a dot when the explanation of the question on screen is already owned. Lives on the
// button of the level screen; dies with the screen.

#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace ui {
class HorizontalLayout;
}

namespace quiz {

class ExplanationBtn : public engine::Component {
public:
    static constexpr float DOT_DURATION = 0.3f;

    engine::RectTransform* dot = nullptr;            // from the layout
    ui::HorizontalLayout* helpBtnsLayout = nullptr;  // the row of help buttons

    // Whether the selection's category has written explanations.
    static bool HasExplanations();
    void DoDot(bool show);

protected:
    void Start() override;
};

}  // namespace quiz
