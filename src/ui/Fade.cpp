#include "ui/Fade.h"

#include <cassert>

#include "engine/anim/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

namespace ui {

void Fade::Start() {
    FadeOut(nullptr);
}

void Fade::FadeIn(std::function<void()> callback) {
    FadeTo(1.0f, std::move(callback));
}

void Fade::FadeOut(std::function<void()> callback) {
    FadeTo(0.0f, std::move(callback));
}

void Fade::FadeThenLoad(Fade* fade, engine::Scene& scene, int screen) {
    engine::Scene* owner = &scene;
    if (fade) {
        fade->FadeIn([owner, screen] { owner->LoadScreen(screen); });
    } else {
        owner->LoadScreen(screen);
    }
}

void Fade::FadeTo(float alpha, std::function<void()> callback) {
    // Leaving may be asked for in the screen's first frame, before Start.
    if (!fadeImg) fadeImg = gameObject().GetComponent<engine::Image>();
    assert(fadeImg && "Fade: its object needs an Image");
    // From the moment it darkens until it has cleared again, the change behind it is in progress:
    // the fade takes every tap, so nothing under it can start something else meanwhile.
    if (alpha > 0.0f) fadeImg->raycastTarget = true;
    engine::Tween tween = engine::Tween::Fade(*fadeImg, alpha, FADE_DURATION);
    engine::Image* image = fadeImg;
    tween.OnComplete([image, alpha, callback = std::move(callback)] {
        if (alpha <= 0.0f) image->raycastTarget = false;
        if (callback) callback();
    });
}

}  // namespace ui
