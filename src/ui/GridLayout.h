#pragma once
// Places every direct child of its object in a grid of equal cells centred in its rectangle,
// row by row, when its owner calls RefreshLayout (never by itself). Set up by the layout; dies
// with its object.

#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace ui {

class GridLayout : public engine::Component {
public:
    engine::Vec2 cellSize{100.0f, 100.0f};
    float spacing = 0.0f;           // between cells, both ways
    int constraintColumnCount = 0;  // 0: no maximum, every child in one row

    void RefreshLayout();
    // The rectangles of the direct children of parent, in sibling order, active or not.
    static void GetFirstChildren(const engine::GameObject& parent,
                                 std::vector<engine::RectTransform*>& out);

private:
    std::vector<engine::RectTransform*> children;  // reused between layouts
};

}  // namespace ui
