/*
 * Computes a grid's column and row counts from the children that take part, centres the block in
 * the given size and writes each child's anchors, size and position. Children that are inactive or
 * destroyed leave no gap.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {
bool TakesPart(const GameObject& child) {
    return child.activeSelf() && !child.isDestroyed();
}
}  // namespace

void GridLayoutGroup::ApplyLayout() {
    ApplyLayoutIn(rectTransform().Size());
}

void GridLayoutGroup::ApplyLayoutIn(Vec2 size) {
    GameObject& self = gameObject();
    int n = 0;
    for (std::size_t i = 0; i < self.childCount(); ++i)
        if (TakesPart(self.child(i))) ++n;
    // Also keeps the clamp below valid, which needs n to be at least 1.
    if (n == 0) return;

    const Vec2 step = cellSize + spacing;
    int columns = 1;
    switch (constraint) {
        case GridConstraint::Flexible:
            // The last column has no spacing after it, hence the extra one: width 430 with cells
            // of 100 and spacing 10 gives 440 / 110 = 4.
            columns =
                step.x > 0.0f ? static_cast<int>(std::floor((size.x + spacing.x) / step.x)) : n;
            break;
        case GridConstraint::FixedColumnCount:
            columns = constraintCount;
            break;
        case GridConstraint::FixedRowCount:
            // Rounds up. The row count is an upper limit: 4 children in 3 rows get 2 columns and
            // so fill 2 rows.
            columns = (n + std::max(constraintCount, 1) - 1) / std::max(constraintCount, 1);
            break;
    }
    columns = std::clamp(columns, 1, n);
    const int rows = (n + columns - 1) / columns;

    const float gridWidth =
        static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
    const float gridHeight =
        static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    // Negative when the grid is wider than the rectangle; it then sticks out equally on both
    // sides.
    const float left = (size.x - gridWidth) * 0.5f;
    const float top = (size.y - gridHeight) * 0.5f;

    int index = 0;
    for (std::size_t i = 0; i < self.childCount(); ++i) {
        GameObject& child = self.child(i);
        if (!TakesPart(child)) continue;
        const int column = index % columns;
        const int row = index / columns;
        ++index;
        RectTransform& rt = child.rectTransform();
        // With both anchors on the parent's top-left corner, sizeDelta is the child's full size.
        rt.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rt.sizeDelta = cellSize;
        const float x = left + static_cast<float>(column) * step.x;
        const float y = top + static_cast<float>(row) * step.y;
        // The position is that of the pivot, and y points up while rows go down: the first 100x100
        // cell of a grid at left 0, top 0 puts a centred pivot at (50, -50).
        rt.anchoredPosition = {x + rt.pivot.x * cellSize.x,
                               -(y + (1.0f - rt.pivot.y) * cellSize.y)};
    }
}

}  // namespace engine
