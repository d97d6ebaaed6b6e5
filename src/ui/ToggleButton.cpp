#include "ui/ToggleButton.h"

#include <cassert>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

namespace ui {

void ToggleButton::Awake() {
    backgroundImage = gameObject().GetComponent<engine::Image>();
    assert(backgroundImage && gameObject().childCount() > 0 &&
           "ToggleButton: needs an Image and the disk as its first child");
    toggleDiskRect = &gameObject().child(0).rectTransform();
    toggleButtonRect = &rectTransform();
    positivePosition = {toggleButtonRect->Size().x * 0.5f - toggleDiskRect->Size().x * 0.25f, 0.0f};
}

void ToggleButton::OnClick() {
    isToggleOn = !isToggleOn;
    UpdateToggleState();
    OnToggle.Invoke(isToggleOn);
}

void ToggleButton::RefreshToggleState(bool toggle) {
    isToggleOn = toggle;
    UpdateToggleState();
}

void ToggleButton::UpdateToggleState() {
    toBackgroundColor = isToggleOn ? backgroundColorOn : backgroundColorOff;
    toPosition = isToggleOn ? positivePosition : -positivePosition;
    StartRoutine(UpdateToggleDisplay());
}

// Each frame blends from the present values, so the motion starts slowly and closes in fast; the
// last factor is just under 1, so the disk ends a hair short of its target.
engine::Routine ToggleButton::UpdateToggleDisplay() {
    float elapsed = 0.0f;
    while (elapsed < ANIMATION_DURATION) {
        const float factor = elapsed / ANIMATION_DURATION;
        backgroundImage->color =
            engine::Color::Lerp(backgroundImage->color, toBackgroundColor, factor);
        toggleDiskRect->anchoredPosition =
            engine::Lerp(toggleDiskRect->anchoredPosition, toPosition, factor);
        elapsed += engine::Time::deltaTime;
        co_await engine::EndOfFrame();
    }
}

}  // namespace ui
