/*
 * Ties the parts of a running game together and advances them one frame at a time. Frame sets the
 * shared Time values before the phases run, since the tween step reads them, and holds one paused
 * flag throughout so that no frame is half paused.
 */
#include "engine/app/Runtime.h"

#include <algorithm>
#include <cassert>

#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/services/Http.h"
#include "engine/ui/LayoutPass.h"

namespace engine {
namespace {
Runtime* current = nullptr;
}

Runtime::Runtime() : scene(routines, tweens), events(scene) {
    assert(!current && "Runtime: only one game runs at a time");
    current = this;
    // Time is static, so values from an earlier run would otherwise carry over.
    Time::Reset();
}

Runtime::~Runtime() {
    current = nullptr;
}

Runtime& Runtime::Current() {
    assert(current && "Runtime: no game is running");
    return *current;
}

void Runtime::Frame(float deltaTime) {
    Http::Poll();
    // Decided once, at the start of the frame: a panel that covers the game from now on pauses
    // it from the next frame.
    const bool paused = Time::gamePaused();
    // A long stall is cut to MAX_DELTA_TIME, so both clocks fall behind real time rather than
    // jump.
    Time::unscaledDeltaTime = std::clamp(deltaTime, 0.0f, Time::MAX_DELTA_TIME);
    Time::unscaledTime += Time::unscaledDeltaTime;
    Time::deltaTime = paused ? 0.0f : Time::unscaledDeltaTime;
    Time::time += Time::deltaTime;
    ++Time::frameCount;

    input.BeginFrame();
    events.Dispatch(input);
    scene.RunStartPhase();
    scene.RunUpdatePhase(paused);
    if (!paused) {
        routines.RunFramePhase();
        tweens.Step(Time::deltaTime);
    }
    // Comes after updates and tweens, so the renderer draws their results already laid out.
    ApplyLayouts(scene);
    if (renderer) renderer->Draw(scene);
    if (!paused) routines.RunEndOfFramePhase();
    scene.FlushDestroyed();
    scene.ApplyPendingScreen();
}

}  // namespace engine
