#include "ui/DarkBackgroundFader.h"

#include <cassert>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace ui {

void DarkBackgroundFader::Start() {
    Background();
}

engine::Image& DarkBackgroundFader::Background() {
    // A panel may open its backdrop in the frame the backdrop was built, before Start.
    if (!darkBackground) darkBackground = gameObject().GetComponent<engine::Image>();
    assert(darkBackground && "DarkBackgroundFader: its object needs an Image");
    return *darkBackground;
}

void DarkBackgroundFader::FadeBackground(bool toOpen) {
    engine::Image& image = Background();
    running.Kill();
    if (toOpen) {
        image.raycastTarget = true;
        running = engine::Tween::Fade(image, alphaToFade, FADE_DURATION);
    } else {
        // The panel is leaving: the screen behind takes taps again while the dimming fades.
        image.raycastTarget = false;
        running = engine::Tween::Fade(image, 0.0f, FADE_DURATION);
    }
}

}  // namespace ui
