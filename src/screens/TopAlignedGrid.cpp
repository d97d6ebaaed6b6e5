/*
 * Each frame it counts the active children and sets the rectangle's height to fit their rows,
 * pinned to the parent's top edge.
 */
#include "screens/TopAlignedGrid.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"

namespace screens {

void TopAlignedGrid::Awake() {
    grid = gameObject().GetComponent<engine::GridLayoutGroup>();
}

void TopAlignedGrid::Update() {
    if (grid == nullptr) return;
    int items = 0;
    for (std::size_t i = 0; i < gameObject().childCount(); ++i)
        items += gameObject().child(i).activeSelf() ? 1 : 0;
    const int columns = std::max(grid->constraintCount, 1);
    // Rounds up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (items + columns - 1) / columns;
    engine::RectTransform& rect = rectTransform();
    rect.anchorMin.y = rect.anchorMax.y = 1.0f;
    rect.pivot.y = 1.0f;
    // No gap follows the last row: 3 rows of 100 with spacing 10 make 3 × 110 − 10 = 320.
    rect.sizeDelta.y =
        rows > 0 ? static_cast<float>(rows) * (grid->cellSize.y + grid->spacing.y) - grid->spacing.y
                 : 0.0f;
}

}  // namespace screens
