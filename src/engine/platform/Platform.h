#pragma once
// What the frame loop needs from the machine: events, a clock, a renderer. Implementations: the
// SDL platform (a window, or offscreen) and the null platform of tests.

#include <string>

#include "engine/math/Vec2.h"

namespace engine {

class Input;
class Renderer;

// What the platform reports besides input.
class PlatformListener {
public:
    virtual ~PlatformListener() = default;
    virtual void OnQuitRequested() = 0;
    virtual void OnPauseChanged(bool paused) = 0;
    virtual void OnCanvasResized(Vec2 canvasSize) = 0;
};

class Platform {
public:
    virtual ~Platform() = default;
    virtual void PollEvents(Input& input, PlatformListener& listener) = 0;
    virtual double Seconds() const = 0;
    virtual void SleepSeconds(double seconds) = 0;
    virtual Renderer* renderer() = 0;
    virtual Vec2 canvasSize() const = 0;
    // Between a window and the whole screen (F11, Alt+Enter).
    virtual void ToggleFullscreen() = 0;
    virtual bool isFullscreen() const = 0;
};

}  // namespace engine
