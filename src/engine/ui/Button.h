#pragma once
// A tappable control: calls its listeners on a click while interactable; while not interactable
// its target graphic is drawn tinted by disabledColor. Needs a Graphic that catches pointers on its
// object or a child (its background image, normally). Lives on its object.

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/Color.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Graphic;

class Button : public Component, public IPointerClickHandler {
public:
    bool interactable = true;
    Event<> onClick;
    // The graphic that shows the disabled look, on the button's object or under it (its icon);
    // nullptr: the first graphic of the button's object.
    Graphic* targetGraphic = nullptr;
    Color disabledColor{200, 200, 200, 128};

    void AddListener(std::function<void()> listener);
    void RemoveAllListeners() { onClick.Clear(); }

    // The graphic tinted while not interactable, or nullptr.
    Graphic* TintedGraphic() const;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace engine
