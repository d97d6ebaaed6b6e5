#pragma once
// Places the active children of its object in a grid of equal cells, filled row by row from the
// top-left, the whole grid centred in the object's rectangle (a short last row starts at the
// grid's left edge). Laid out by the frame's layout step, after the tweens; lives on its object.

#include "engine/math/Vec2.h"
#include "engine/scene/LayoutGroup.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{};
    // Flexible: as many columns as fit the width; otherwise constraintCount columns or rows.
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    // Places the children now, for code that reads their positions before the layout step.
    void ApplyLayout();
    // The same when the caller already knows the size of the object's rectangle.
    void ApplyLayoutIn(Vec2 size) override;

protected:
    void Start() override { ApplyLayout(); }
};

}  // namespace engine
