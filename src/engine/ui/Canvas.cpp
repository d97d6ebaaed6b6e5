/*
 * Sizes the canvas from the window and stretches its object over the screen.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Vec2 Canvas::ForWindow(int width, int height) {
    // A 1080x2400 window gives 720x1600; a 1920x1080 one is held at 16:9 and gives 720x1280.
    const float aspect =
        std::max(static_cast<float>(height) / static_cast<float>(width), 16.0f / 9.0f);
    return {REFERENCE_WIDTH, std::round(REFERENCE_WIDTH * aspect)};
}

Vec2 Canvas::size() const {
    return scene().canvasSize;
}

void Canvas::Awake() {
    assert(!gameObject().parent() && "Canvas: a canvas must be a root object of the scene");
    rectTransform().Stretch();
}

}  // namespace engine
