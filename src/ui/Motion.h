#pragma once
// The player's reduced-motion preference: panels then appear and leave in place over their
// fading backdrop instead of sliding, bouncing or popping. Kept in the preferences, so it holds
// from the next start on; the timings of play never change with it.

namespace ui {

inline constexpr const char* REDUCED_MOTION_KEY = "reduced_motion";

bool ReducedMotion();
void SetReducedMotion(bool reduced);

}  // namespace ui
