/*
 * Shows one message at a time on the scene's single toast. Show finds that toast and hands over to
 * SetupAndShow, which activates the object, fills it, has FitToMessage size it, then starts
 * ShowSequence to grow, hold, shrink and deactivate it. The text must be set before the fitting,
 * which measures the label.
 */
#include "ui/Toast.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/ReadingAids.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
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
    ToastDescription->Set(description);
    if (!rectTransform) rectTransform = &gameObject().rectTransform();  // shown before Start
    FitToMessage();
    StartRoutine(ShowSequence());
}

void Toast::FitToMessage() {
    // Taken once, before sizeDelta is overwritten below; read again later, a tall message's height
    // would become the minimum for the next ones.
    if (layoutHeight <= 0.0f) layoutHeight = rectTransform->sizeDelta.y;
    const float textScale = std::max(1.0f, engine::CurrentReadingAids().textScale);
    float width = ToastDescription->PreferredWidth() * textScale + EXTRA_WIDTH;
    if (maxWidth > 0.0f) width = std::min(width, maxWidth);
    // Drawn `textScale` times larger, the text wraps as it would in a rectangle that much
    // narrower at its own size.
    const float labelWidth = width - labelInsetWidth;
    // With textScale 1.5 and a 600-wide label, the text is measured at 400 times the slack, and
    // the resulting height is multiplied by 1.5.
    const float lines =
        ToastDescription->PreferredHeight(labelWidth * engine::TEXT_FIT_SLACK / textScale) *
        textScale;
    // The label's rectangle keeps the room a fitted text leaves, as the renderer measures it.
    rectTransform->sizeDelta = {
        width, std::max(layoutHeight, lines / engine::TEXT_FIT_SLACK + labelInsetHeight)};
}

// The scaling is not awaited, so each wait runs alongside it: deactivation comes 1.35 seconds
// after the start, 0.05 after the 0.3-second shrink should end.
engine::Routine Toast::ShowSequence() {
    ui::ScaleTo(*rectTransform, 1.0f, SCALE_DURATION);
    co_await engine::Wait(SHOWN_FOR);
    ui::ScaleTo(*rectTransform, 0.0f, SCALE_DURATION);
    co_await engine::Wait(HIDDEN_AFTER);
    gameObject().SetActive(false);
}

}  // namespace ui
