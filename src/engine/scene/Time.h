#pragma once
// The frame clock, read once per frame by everything that animates. Set by the frame loop.

#include <cstdint>

namespace engine {

struct Time {
    static inline float deltaTime = 0.0f;  // this frame's duration in seconds (capped)
    static inline double time = 0.0;       // seconds since the run started, frame-stepped
    static inline std::uint64_t frameCount = 0;
    static constexpr float MAX_DELTA_TIME = 0.1f;

    static void Reset() {
        deltaTime = 0.0f;
        time = 0.0;
        frameCount = 0;
    }
};

}  // namespace engine
