/*
 * Collects the children anew at each layout, sizes and anchors them, then walks them once,
 * advancing a column counter that wraps into the next row.
 */
#include "ui/GridLayout.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace ui {

void GridLayout::GetFirstChildren(const engine::GameObject& parent,
                                  std::vector<engine::RectTransform*>& out) {
    out.clear();
    for (std::size_t i = 0; i < parent.childCount(); ++i)
        out.push_back(&parent.child(i).rectTransform());
}

void GridLayout::RefreshLayout() {
    const engine::Vec2 size = rectTransform().Size();
    GetFirstChildren(gameObject(), children);
    const int n = static_cast<int>(children.size());
    const int columns = constraintColumnCount == 0 ? n : std::min(n, constraintColumnCount);
    for (engine::RectTransform* child : children) {
        child->sizeDelta = cellSize;
        child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    }
    // With no children columns is 0 as well, and the division below would fail.
    if (n == 0) return;
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (n + columns - 1) / columns;
    const float c = static_cast<float>(columns);
    const float r = static_cast<float>(rows);
    // Centre of the first cell: in a width of 500, three 100-wide cells with spacing 10 fill 320,
    // leaving 90 at each side, so ox is 140.
    const float ox = cellSize.x * 0.5f + (size.x - (cellSize.x * c + (c - 1.0f) * spacing)) * 0.5f;
    const float oy = cellSize.y * 0.5f + (size.y - (r * cellSize.y + (r - 1.0f) * spacing)) * 0.5f;
    int column = 0, row = 0;
    for (engine::RectTransform* child : children) {
        child->anchoredPosition = {ox + static_cast<float>(column) * (cellSize.x + spacing),
                                   -(static_cast<float>(row) * (cellSize.y + spacing)) - oy};
        if (++column == columns) {
            column = 0;
            ++row;
        }
    }
}

}  // namespace ui
