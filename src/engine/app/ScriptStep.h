#pragma once
// One step of a script: its words, where it stands in the file, and the coroutine that plays it.
// A step's coroutine runs between frames; each co_await of ScriptFrame lets one frame run, and
// returning ends the step (the next step starts before that frame). A step fails by writing why
// into its context.

#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/Coroutine.h"

namespace engine {

class Application;

// What a step reads and touches while it plays.
struct ScriptContext {
    Application* app = nullptr;
    std::string failure;  // set by a failing step
    bool quit = false;    // set by the quit step
};

// A step waiting for the next frame.
using ScriptFrame = std::suspend_always;

class [[nodiscard]] StepTask {
public:
    struct promise_type {
        StepTask get_return_object() {
            return StepTask(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    StepTask() = default;
    StepTask(StepTask&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    StepTask& operator=(StepTask&& other) noexcept {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    StepTask(const StepTask&) = delete;
    StepTask& operator=(const StepTask&) = delete;
    ~StepTask() {
        if (handle) handle.destroy();
    }

    // Plays the step up to its next frame; true once it has ended.
    bool Resume() {
        if (!handle || handle.done()) return true;
        handle.resume();
        return handle.done();
    }

private:
    explicit StepTask(std::coroutine_handle<promise_type> h) : handle(h) {}
    std::coroutine_handle<promise_type> handle;
};

struct ScriptStep {
    int line = 0;
    std::string source;
    // The arguments as parsed by the verb (paths, texts, canvas points from the top-left, times;
    // the wheel's notches ride in `seconds`).
    std::string path;
    std::string text;
    Vec2 from{}, to{};
    float seconds = 0.0f;
    long count = 0;
    bool flag = false;
    StepTask (*play)(ScriptContext& context, const ScriptStep& step) = nullptr;
};

// Parses the words of one line (the verb first) into a step; false with the reason in `error`.
bool ParseScriptStep(const std::vector<std::string>& words, ScriptStep& step, std::string& error);

}  // namespace engine
