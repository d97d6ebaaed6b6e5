/*
 * Places the active rows one below the other, sharing the height among them when fitInParent is
 * set.
 */
#include "ui/VerticalLayout.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace ui {

void VerticalLayout::AllignVertically() {
    childsCount = static_cast<int>(std::count_if(
        childs.begin(), childs.end(),
        [](const engine::RectTransform* child) { return child->gameObject().activeSelf(); }));
    // Without active rows the fitted height would divide by zero.
    if (childsCount == 0) return;
    const engine::Vec2 size = rectTransform().Size();
    const float count = static_cast<float>(childsCount);
    const float h = fitInParent ? (size.y - spacing * (count + 1.0f)) / count : height;
    const float rowWidth = size.x - 2.0f * horizontalMargin;
    int k = 0;
    for (engine::RectTransform* child : childs) {
        if (!child->gameObject().activeSelf()) continue;
        const float slot = static_cast<float>(k++);
        child->sizeDelta = {rowWidth, h};
        // Each y is a row's centre, measured down from the top: with h = 100 and spacing 10, the
        // rows stand at -60, -170 and -280.
        child->anchoredPosition = {size.x * 0.5f, -(h * slot) - h * 0.5f - spacing * (slot + 1.0f)};
    }
}

}  // namespace ui
