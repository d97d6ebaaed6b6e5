#pragma once
// Spreads a list of equal-width children along the horizontal centre line of its rectangle when
// its owner calls AlignHorizontally. Children inactive at a call are dropped from the list for
// good. The children are anchored top-left with a centred pivot by the layout data.

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace ui {

class HorizontalLayout : public engine::Component {
public:
    std::vector<engine::RectTransform*> childs;  // from the layout, in order
    int width = 100;                             // of each child
    float spacing = 0.0f;                        // recomputed at every layout

    void AlignHorizontally();
};

}  // namespace ui
