#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Button::AddListener(std::function<void()> listener) {
    // Listeners of a button live as long as the button: nothing needs the token back.
    onClick.Subscribe(std::move(listener));
}

Graphic* Button::TintedGraphic() const {
    return targetGraphic ? targetGraphic : gameObject().GetComponent<Graphic>();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable && gameObject().activeInHierarchy()) onClick.Invoke();
}

}  // namespace engine
