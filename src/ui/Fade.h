#pragma once
// The full-screen fade of a screen: it clears when the screen opens, and darkens to opaque before
// the screen is left (the completion callback opens the next screen) or a list changes behind
// it. From darkening until clear again it takes every tap. Lives on the top-most
// full-screen image of the screen's canvas; dies with its screen.

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Scene;
}  // namespace engine

namespace ui {

class Fade : public engine::Component {
public:
    static constexpr float FADE_DURATION = 0.3f;

    engine::Image* fadeImg = nullptr;  // the image of this object

    // To opaque, then the callback (if any).
    void FadeIn(std::function<void()> callback);
    // To clear, then the callback (if any).
    void FadeOut(std::function<void()> callback);

    // Darkens `fade` (when the screen has one), then opens `screen`; without a fade, opens it now.
    static void FadeThenLoad(Fade* fade, engine::Scene& scene, int screen);

protected:
    void Start() override;

private:
    void FadeTo(float alpha, std::function<void()> callback);
};

}  // namespace ui
