#include "engine/ui/Canvas.h"

#include <cassert>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Vec2 Canvas::size() const {
    return scene().canvasSize;
}

void Canvas::Awake() {
    assert(!gameObject().parent() && "Canvas: a canvas must be a root object of the scene");
    rectTransform().Stretch();
}

}  // namespace engine
