#pragma once
// The dimming backdrop behind a panel: while shown it catches every touch so nothing behind the
// panel can be tapped. Lives on the backdrop image's object, set on the panel's SlidingPan by the
// layout; dies with its screen.

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace ui {

class DarkBackgroundFader : public engine::Component {
public:
    static constexpr float FADE_DURATION = 0.7f;

    engine::Image* darkBackground = nullptr;  // the image of this object
    float alphaToFade = 0.8f;                 // opacity when shown

    // true: catch touches at once and fade in; false: stop catching touches at once and fade out.
    void FadeBackground(bool toOpen);

protected:
    void Start() override;

private:
    engine::Image& Background();

    // The fade under way: a new call replaces it, so a late fade-out cannot release the touches
    // of a backdrop that has been shown again since.
    engine::Tween running;
};

}  // namespace ui
