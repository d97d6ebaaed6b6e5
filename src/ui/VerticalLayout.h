#pragma once
// Stacks the active rows of a list from the top of its rectangle, with a fixed row height or
// filling the height, when its owner calls AllignVertically. Inactive rows take no room. The rows
// are anchored top-left with a centred pivot by the layout data.

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace ui {

class VerticalLayout : public engine::Component {
public:
    bool fitInParent = false;  // true: the rows and their gaps fill the height
    float height = 100.0f;     // row height when not fitting
    float spacing = 0.0f;      // gap above each row (and below the last when fitting)
    float horizontalMargin = 0.0f;
    std::vector<engine::RectTransform*> childs;  // from the layout, in order
    int childsCount = 0;                         // active rows, recomputed at every layout

    void AllignVertically();
};

}  // namespace ui
