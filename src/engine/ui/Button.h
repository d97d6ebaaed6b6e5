#pragma once
// A tappable control: calls its listeners on a click while interactable. Needs a Graphic that
// catches pointers on its object or a child (its background image, normally).

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Button : public Component, public IPointerClickHandler {
public:
    bool interactable = true;
    Event<> onClick;

    void AddListener(std::function<void()> listener);
    void RemoveAllListeners() { onClick.Clear(); }

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace engine
