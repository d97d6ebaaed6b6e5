#include "ui/Motion.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/AlphaGroup.h"

namespace ui {
namespace {
// The opacity that stands in for an object's motion, and the fade running it: the latest motion
// asked of the object wins. Added to the object at its first reduced motion; dies with it.
class InPlaceFade : public engine::AlphaGroup {
public:
    engine::Tween running;
};

// Puts the object at the end of its motion; true when it already stood there.
using Place = std::function<bool()>;

// Ends a fade still running on the object, leaving it fully opaque.
void Settle(engine::GameObject& object) {
    if (auto* fade = object.GetComponent<InPlaceFade>()) {
        fade->running.Kill();
        fade->alpha = 1.0f;
    }
}

InPlaceFade& FadeOf(engine::GameObject& object) {
    if (auto* fade = object.GetComponent<InPlaceFade>()) {
        fade->running.Kill();
        return *fade;
    }
    return object.AddComponent<InPlaceFade>();
}

// Reduced motion's stand-in for a motion of `seconds` after `delay`. An entrance takes its end
// placement when the motion would start and fades in from nothing, or from where it is when it
// already stood there; an exit fades out over the motion's last moments, then takes its end
// placement at full opacity (its end hides it). Returns the tween that ends with the motion.
engine::Tween FadeInPlace(engine::RectTransform& rect, float seconds, float delay, MotionWay way,
                          Place place) {
    engine::GameObject& object = rect.gameObject();
    InPlaceFade* fade = &FadeOf(object);
    if (way == MotionWay::In) {
        float from = -1.0f;  // read when the fade starts
        fade->running = engine::Tween::Value(
                            0.0f, 1.0f, REDUCED_FADE,
                            [fade, from, place = std::move(place)](float t) mutable {
                                if (from < 0.0f) from = place() ? fade->alpha : 0.0f;
                                fade->alpha = from + (1.0f - from) * t;
                            },
                            &object)
                            .SetEase(engine::Ease::Linear)
                            .SetDelay(delay);
    } else {
        const float length = std::min(seconds, REDUCED_FADE);
        float from = -1.0f;
        fade->running = engine::Tween::Value(
                            0.0f, 1.0f, length,
                            [fade, from](float t) mutable {
                                if (from < 0.0f) from = fade->alpha;
                                fade->alpha = from * (1.0f - t);
                            },
                            &object)
                            .SetEase(engine::Ease::Linear)
                            .SetDelay(delay + seconds - length)
                            .OnComplete([fade, place = std::move(place)] {
                                place();
                                fade->alpha = 1.0f;
                            });
    }
    return engine::Tween::Value(0.0f, 1.0f, seconds, nullptr, &object).SetDelay(delay);
}
}  // namespace

bool ReducedMotion() {
    return engine::Prefs::GetInt(REDUCED_MOTION_KEY, 0) != 0;
}

void SetReducedMotion(bool reduced) {
    engine::Prefs::SetInt(REDUCED_MOTION_KEY, reduced ? 1 : 0);
}

engine::Tween ScaleTo(engine::RectTransform& rect, engine::Vec2 to, float seconds, float delay) {
    const MotionWay way = to.x == 0.0f || to.y == 0.0f ? MotionWay::Out : MotionWay::In;
    if (ReducedMotion()) {
        return FadeInPlace(rect, seconds, delay, way,
                           [&rect, to] { return std::exchange(rect.localScale, to) == to; });
    }
    Settle(rect.gameObject());
    return engine::Tween::Scale(rect, to, seconds).SetDelay(delay);
}

engine::Tween ScaleTo(engine::RectTransform& rect, float to, float seconds, float delay) {
    return ScaleTo(rect, engine::Vec2{to, to}, seconds, delay);
}

engine::Tween MoveTo(engine::RectTransform& rect, engine::Vec2 to, float seconds, MotionWay way) {
    if (ReducedMotion()) {
        return FadeInPlace(rect, seconds, 0.0f, way,
                           [&rect, to] { return std::exchange(rect.anchoredPosition, to) == to; });
    }
    Settle(rect.gameObject());
    return engine::Tween::Move(rect, to, seconds);
}

engine::Tween TurnTo(engine::RectTransform& rect, float toDegrees, float seconds) {
    if (ReducedMotion()) {
        return FadeInPlace(rect, seconds, 0.0f, MotionWay::In, [&rect, toDegrees] {
            return std::exchange(rect.rotation, toDegrees) == toDegrees;
        });
    }
    Settle(rect.gameObject());
    return engine::Tween::Rotate(rect, toDegrees, seconds);
}

engine::Tween Animate(engine::RectTransform& rect, float seconds, std::function<void(float)> place,
                      MotionWay way) {
    if (ReducedMotion()) {
        return FadeInPlace(rect, seconds, 0.0f, way, [place = std::move(place)] {
            place(1.0f);
            return false;
        });
    }
    Settle(rect.gameObject());
    place(0.0f);
    return engine::Tween::Value(0.0f, 1.0f, seconds, std::move(place), &rect.gameObject())
        .SetEase(engine::Ease::Linear);
}

}  // namespace ui
