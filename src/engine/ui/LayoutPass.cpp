/*
 * Resolves rectangle sizes from the scene's roots down, starting with the canvas size, and runs
 * the layout groups met on the way.
 */
#include "engine/ui/LayoutPass.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
void LayOut(GameObject& object, Vec2 parentSize) {
    if (!object.hasLayoutBelow() || !object.activeInHierarchy() || object.isDestroyed()) return;
    const Vec2 size = object.rectTransform().SizeIn(parentSize);
    for (std::size_t i = 0; i < object.layoutGroupCount(); ++i)
        object.layoutGroup(i).ApplyLayoutIn(size);
    // Children come after this object's groups, so each is sized once those have placed it.
    for (std::size_t i = 0; i < object.childCount(); ++i) LayOut(object.child(i), size);
}
}  // namespace

void ApplyLayouts(Scene& scene) {
    for (std::size_t i = 0; i < scene.rootCount(); ++i) LayOut(scene.root(i), scene.canvasSize);
}

}  // namespace engine
