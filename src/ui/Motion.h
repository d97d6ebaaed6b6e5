#pragma once
// The player's reduced-motion preference, and the one way every screen moves things into view
// and out of it: pop-ins, grow-ins, slides, bounces, turns and the wheel's spin. Without the
// preference each motion runs as asked. With it each becomes a quick fade in place: from the
// moment the motion would have started, the object stands where the motion ends (full size, final
// position and angle) and only its opacity changes, for REDUCED_FADE seconds (an exit fades out
// over its last REDUCED_FADE and then takes its end placement). The returned tween ends at the
// same moment either way, so the timings of play never change with it. Kept in the preferences,
// so it holds from the next start on.

#include <functional>

#include "engine/anim/Tween.h"
#include "engine/math/Vec2.h"

namespace engine {
class RectTransform;
}

namespace ui {

inline constexpr const char* REDUCED_MOTION_KEY = "reduced_motion";
inline constexpr float REDUCED_FADE = 0.2f;

bool ReducedMotion();
void SetReducedMotion(bool reduced);

// Whether a motion brings its object into view or takes it out of view.
enum class MotionWay { In, Out };

// Scales `rect` to `to` after `delay`: a pop or grow-in, or a shrink away when `to` is 0.
engine::Tween ScaleTo(engine::RectTransform& rect, engine::Vec2 to, float seconds,
                      float delay = 0.0f);
engine::Tween ScaleTo(engine::RectTransform& rect, float to, float seconds, float delay = 0.0f);
// Slides `rect` to the anchored position `to`, into view or out of it.
engine::Tween MoveTo(engine::RectTransform& rect, engine::Vec2 to, float seconds, MotionWay way);
// Turns `rect` by the shortest way to `toDegrees`; it stays in view.
engine::Tween TurnTo(engine::RectTransform& rect, float toDegrees, float seconds);
// A motion of the caller's own: `place(progress)` puts `rect` where it stands at that progress
// (0..1, linear in time), from 0 at once; reduced motion only ever asks for 1. An entrance then
// fades in from nothing.
engine::Tween Animate(engine::RectTransform& rect, float seconds, std::function<void(float)> place,
                      MotionWay way);

}  // namespace ui
