#pragma once
// The frame clock, read once per frame by everything that animates. Set by the frame loop.
// Game time stands still while something covers the game and holds it paused (a full-screen
// ad) and while the platform has sent the game to the background; the unscaled clock keeps
// going for whatever covers it.

#include <cstdint>

namespace engine {

struct Time {
    static inline float deltaTime = 0.0f;  // this frame's game time in seconds (capped; 0 paused)
    static inline double time = 0.0;       // game seconds since the run started, frame-stepped
    static inline float unscaledDeltaTime = 0.0f;  // this frame's duration, paused or not
    static inline double unscaledTime = 0.0;       // seconds since the run started, paused or not
    static inline std::uint64_t frameCount = 0;
    static inline int pauseHolds = 0;         // how many covering panels hold the game paused
    static inline bool inBackground = false;  // minimised or switched away (platform pause)
    static constexpr float MAX_DELTA_TIME = 0.1f;

    static bool gamePaused() { return pauseHolds > 0 || inBackground; }

    static void Reset() {
        deltaTime = 0.0f;
        time = 0.0;
        unscaledDeltaTime = 0.0f;
        unscaledTime = 0.0;
        frameCount = 0;
        pauseHolds = 0;
        inBackground = false;
    }
};

}  // namespace engine
