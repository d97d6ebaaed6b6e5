#pragma once
// Animations of a property towards a value over a duration, stepped once per frame after the
// Update phase:
//
//     Tween::Scale(rect, 1.0f, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Ready(); });
//
// The start value is read when the tween starts (after its delay). Default ease: out-quad.
// A zero-length tween completes at the next tween step. A tween dies with its target object
// (killed, without completing).

#include <cstdint>
#include <functional>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Ease.h"
#include "engine/math/Vec2.h"

namespace engine {

class GameObject;
class Graphic;
class RectTransform;
class TweenRunner;

class Tween {
public:
    static Tween Move(RectTransform& rect, Vec2 toAnchoredPosition, float seconds);
    static Tween Scale(RectTransform& rect, Vec2 toScale, float seconds);
    static Tween Scale(RectTransform& rect, float toUniformScale, float seconds);
    // Turns about z by the shortest way to the given angle (degrees).
    static Tween Rotate(RectTransform& rect, float toDegrees, float seconds);
    // Animates the opacity of an image or text, 0..1.
    static Tween Fade(Graphic& graphic, float toAlpha, float seconds);
    // Calls setter with values from `from` to `to`; bound to owner's lifetime when given.
    static Tween Value(float from, float to, float seconds, std::function<void(float)> setter,
                       GameObject* owner = nullptr);
    // Kills every tween of the object (without completing them).
    static void KillAll(GameObject& target);

    Tween() = default;
    Tween& SetEase(Ease ease);
    Tween& SetCurve(AnimationCurve curve);
    Tween& SetDelay(float seconds);
    Tween& OnComplete(std::function<void()> callback);
    void Kill();
    bool IsActive() const;

private:
    friend class TweenRunner;
    Tween(TweenRunner* runner, std::uint32_t slot, std::uint32_t generation)
        : runner(runner), slot(slot), generation(generation) {}

    TweenRunner* runner = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

}  // namespace engine
