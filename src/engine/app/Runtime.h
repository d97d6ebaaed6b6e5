#pragma once
// The state of one running game and its frame: scene, routines, tweens, input and pointer
// dispatch. One per run (a test makes its own). Frame order:
//   finished HTTP requests (Http::Poll) -> clock -> input state -> pointer dispatch -> Start ->
//   Update -> routines -> tweens -> layout -> render -> end-of-frame routines -> destroy queue
//   -> pending screen switch.
// While the game is paused (Time::gamePaused) only the components that run while paused update;
// routines and tweens wait.

#include "engine/anim/TweenRunner.h"
#include "engine/input/Input.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class Renderer;

class Runtime {
public:
    Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current();

    void Frame(float deltaTime);
    void SetRenderer(Renderer* r) { renderer = r; }
    Renderer* activeRenderer() const { return renderer; }

    // Declaration order is destruction order reversed: the scene goes first, while the
    // routines and tweens that refer to its objects still exist.
    RoutineScheduler routines;
    TweenRunner tweens;
    Input input;
    Scene scene;
    EventSystem events;

private:
    Renderer* renderer = nullptr;
};

}  // namespace engine
