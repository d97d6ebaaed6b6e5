#pragma once
// A platform with no window, no events and no drawing: the headless harness of tests drives
// the game through it with a fixed step.

#include "engine/platform/Platform.h"

namespace engine {

class NullPlatform : public Platform {
public:
    explicit NullPlatform(Vec2 canvas = {720.0f, 1280.0f}) : canvas(canvas) {}
    void PollEvents(Input&, PlatformListener&) override {}
    double Seconds() const override { return 0.0; }
    void SleepSeconds(double) override {}
    Renderer* renderer() override { return nullptr; }
    Vec2 canvasSize() const override { return canvas; }
    void ToggleFullscreen() override { fullscreen = !fullscreen; }
    bool isFullscreen() const override { return fullscreen; }

private:
    Vec2 canvas;
    bool fullscreen = false;
};

}  // namespace engine
