/*
 * Decides whether a click at an object's centre would really reach it, and queues the click only
 * then. The object must be active, and the raycast at its centre must hit it or something inside
 * it; otherwise the result carries an error text, and an empty error means success.
 */
#include "engine/app/ClickTarget.h"

#include "engine/app/Runtime.h"

namespace engine {
namespace {
bool IsSelfOrDescendant(const GameObject* candidate, const GameObject& ancestor) {
    for (const GameObject* o = candidate; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}
}  // namespace

ClickTarget FindClickTarget(Runtime& runtime, std::string_view path) {
    ClickTarget target;
    const GameObject* object = runtime.scene.Find(path);
    if (!object) {
        target.error = "no object at that path";
        return target;
    }
    return FindClickTarget(runtime, *object);
}

ClickTarget FindClickTarget(Runtime& runtime, const GameObject& object) {
    ClickTarget target;
    if (!object.activeInHierarchy()) {
        target.error = "the object is inactive";
        return target;
    }
    // Set before the raycast, so the point is filled in even when the object turns out to be
    // covered.
    target.canvasPoint = object.rectTransform().CanvasCenter();
    const GameObject* hit = runtime.events.Raycast(target.canvasPoint);
    if (!hit) {
        target.error = "nothing catches the pointer at its centre";
    } else if (!IsSelfOrDescendant(hit, object)) {
        target.error = "covered at its centre by " + hit->Path();
    }
    return target;
}

bool QueueClick(Runtime& runtime, const GameObject& object) {
    const ClickTarget target = FindClickTarget(runtime, object);
    if (!target.error.empty()) return false;
    runtime.input.KeyTap(target.canvasPoint);
    return true;
}

}  // namespace engine
