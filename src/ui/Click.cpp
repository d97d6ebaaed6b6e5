/*
 * Pointer down and up each start a scale tween, and a click raises the event without waiting for
 * either.
 */
#include "ui/Click.h"

#include "engine/anim/Tween.h"

namespace ui {

void Click::OnPointerDown(const engine::PointerEvent&) {
    if (clickAnimation) engine::Tween::Scale(rectTransform(), PRESSED_SCALE, SCALE_DURATION);
}

void Click::OnPointerUp(const engine::PointerEvent&) {
    // Ignores clickAnimation, so an object shrunk before the flag was cleared still grows back.
    engine::Tween::Scale(rectTransform(), 1.0f, SCALE_DURATION);
}

void Click::OnPointerClick(const engine::PointerEvent&) {
    clickEvent.Invoke();
}

}  // namespace ui
