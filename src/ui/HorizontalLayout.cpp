/*
 * Drops inactive children, derives a gap from the width left over, then sets the centres left to
 * right at equal steps.
 */
#include "ui/HorizontalLayout.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace ui {

void HorizontalLayout::AlignHorizontally() {
    std::erase_if(childs, [](const engine::RectTransform* child) {
        return !child->gameObject().activeSelf();
    });
    const int n = static_cast<int>(childs.size());
    if (n == 0) return;
    const engine::Vec2 size = rectTransform().Size();
    const float count = static_cast<float>(n);
    // A width of 500 with three 100-wide children gives (500 - 302) / 3 * 0.5 = 33; x0 is then 117
    // and the centres land at 117, 250 and 383.
    spacing = (size.x - static_cast<float>(n * width + n - 1)) / count * 0.5f;
    const int wholeSpacing = static_cast<int>(spacing);
    const float x0 = (size.x - static_cast<float>(n * width + (n - 1) * wholeSpacing) +
                      static_cast<float>(width)) *
                     0.5f;
    for (std::size_t i = 0; i < childs.size(); ++i)
        childs[i]->anchoredPosition = {
            x0 + static_cast<float>(i) * (spacing + static_cast<float>(width)), -size.y * 0.5f};
}

}  // namespace ui
