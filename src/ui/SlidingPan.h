#pragma once
// How every panel and dialog comes onto the screen and leaves it: sliding from a side, bouncing
// in with a curve, flashing, or popping from the centre; it dims the screen behind, binds the
// back key while open, plays the panel sounds and reports each arrival and departure through
// OnLerpEnd. With reduced motion it fades in and out in place instead (ui/Motion), arriving and
// leaving at the same moments. Lives on the panel's own object, set up by the layout; dies with
// its screen.

#include <functional>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Tween.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "ui/Motion.h"

namespace engine {
class RectTransform;
}

namespace ui {

class DarkBackgroundFader;

class SlidingPan : public engine::Component {
public:
    // Raised with true when the panel has arrived at the centre, false when it has left.
    using LerpEnd = engine::Event<bool /*center*/>;
    using Action = std::function<void()>;

    static constexpr float BOUNCE_DURATION = 0.5f;
    static constexpr float POP_DURATION = 0.3f;
    static constexpr float OFF_SCREEN_MARGIN = 100.0f;

    DarkBackgroundFader* darkBackgroundFader = nullptr;  // optional backdrop
    // Ease the bouncing entry; also the scale of both pop animations (run backwards to shrink).
    engine::AnimationCurve animationCurveIn = engine::AnimationCurve::EaseInOut();
    // Eases the bouncing exit.
    engine::AnimationCurve animationCurveOut = engine::AnimationCurve::EaseInOut();
    // Motion styles, from the layout. `pop` overrides the others; `down` has no effect.
    bool left = false;
    bool right = false;
    bool down = false;
    bool leftBouncing = false;
    bool downBouncing = false;
    bool flash = false;
    bool pop = false;
    LerpEnd OnLerpEnd;
    engine::Vec2 startPos{};  // off-screen position, computed at creation
    float duration = 0.7f;    // of the sliding animations
    bool toPop = false;       // the latest opening pushed a back-key entry
    engine::RectTransform* panRect = nullptr;

    // Opens with the back key closing this panel, and with the opening sound.
    void OpenPan();
    // action (may be empty): what the back key does while this is the latest panel opened.
    void OpenPan(Action action, bool playSound);
    void ClosePan();
    void ClosePanWithoutSound();

protected:
    void Awake() override;

private:
    void OnOpenFinish();
    void OnCloseFinish();
    // Scales the panel in from nothing or out to nothing along animationCurveIn.
    engine::Tween Pop(MotionWay way);
    bool Bounces() const { return leftBouncing || downBouncing; }
};

}  // namespace ui
