#pragma once
// Delivers the pointer to the UI: on a press, finds the topmost object under it that catches
// pointers and sends pointer-down to the nearest handler on it or its parents; on release, sends
// pointer-up to the same handler and a click when the release lands on the same click handler.
// Owned by the frame loop; forgets objects as they are destroyed.

#include "engine/math/Affine2D.h"
#include "engine/math/Rect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Input;

class EventSystem : public DestroyObserver {
public:
    explicit EventSystem(Scene& scene);
    ~EventSystem() override;

    void Dispatch(const Input& input);
    // The topmost object catching pointers at the canvas point, or nullptr.
    GameObject* Raycast(Vec2 canvasPoint) const;

    void OnDestroying(GameObject& object) override;

private:
    GameObject* RaycastIn(GameObject& object, const Affine2D& parentToCanvas,
                          const Rect& parentRect, Vec2 point) const;

    Scene& scene;
    GameObject* pressedObject = nullptr;
    IPointerUpHandler* upHandler = nullptr;
    IPointerClickHandler* clickHandler = nullptr;
    GameObject* upHandlerObject = nullptr;
    GameObject* clickHandlerObject = nullptr;
};

// The first component implementing Handler on the object or its nearest parent that has one.
template <class Handler>
Handler* FindPointerHandler(GameObject* object, GameObject** owner = nullptr) {
    for (GameObject* o = object; o; o = o->parent()) {
        for (std::size_t i = 0; i < o->componentCount(); ++i) {
            if (auto* h = dynamic_cast<Handler*>(&o->component(i))) {
                if (owner) *owner = o;
                return h;
            }
        }
    }
    return nullptr;
}

}  // namespace engine
