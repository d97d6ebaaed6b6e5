/*
 * Shows a short message on the screen's one toast object: Show finds the instance, SetupAndShow
 * fills and sizes it, and ShowSequence grows it, waits, shrinks it and deactivates it.
 */
#include "ui/Toast.h"

#include <cassert>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Motion.h"

namespace ui {

void Toast::Awake() {
    if (!ClaimInstance(*this)) scene().Destroy(gameObject());
}

void Toast::Start() {
    rectTransform = &gameObject().rectTransform();
    gameObject().SetActive(false);
}

bool Toast::Show(const std::string& icon, const std::string& description) {
    Toast* toast = Instance();
    if (toast) toast->SetupAndShow(icon, description);
    return toast != nullptr;
}

void Toast::SetupAndShow(const std::string& icon, const std::string& description) {
    assert(ToastIcon && ToastDescription &&
           "Toast: the layout must set ToastIcon and ToastDescription");
    gameObject().SetActive(true);
    ToastIcon->sprite = icon;
    ToastDescription->text = description;
    if (!rectTransform) rectTransform = &gameObject().rectTransform();  // shown before Start
    // Measured after the new text is set, since the width follows it: a 400-wide message gives
    // 700.
    rectTransform->sizeDelta.x = ToastDescription->PreferredWidth() + EXTRA_WIDTH;
    StartRoutine(ShowSequence());
}

engine::Routine Toast::ShowSequence() {
    ui::ScaleTo(*rectTransform, 1.0f, SCALE_DURATION);
    co_await engine::Wait(SHOWN_FOR);
    ui::ScaleTo(*rectTransform, 0.0f, SCALE_DURATION);
    // Slightly longer than the 0.3 s shrink, so that it can finish before the object is
    // deactivated.
    co_await engine::Wait(HIDDEN_AFTER);
    gameObject().SetActive(false);
}

}  // namespace ui
