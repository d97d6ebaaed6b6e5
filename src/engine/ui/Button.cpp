#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"

namespace engine {

void Button::AddListener(std::function<void()> listener) {
    // Listeners of a button live as long as the button: nothing needs the token back.
    (void)onClick.Subscribe(std::move(listener));
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable && gameObject().activeInHierarchy()) onClick.Invoke();
}

}  // namespace engine
