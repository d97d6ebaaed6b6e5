#pragma once
// A timed sequence written as a C++20 coroutine:
//
//     Routine Panel::Blink(float seconds) {
//         image->color.a = 0;
//         co_await Wait(seconds);
//         image->color.a = 255;
//         co_await NextFrame();
//     }
//
// Start it with Component::StartRoutine; the component owns it and it ends when the object is
// deactivated or destroyed. A Routine may also co_await another Routine, which then runs as a
// step of the first. Write routines as member functions taking parameters by value: a capturing
// lambda coroutine would outlive its captures.
//
// g++ 12 destroys a temporary awaiter of a co_await expression twice when it holds a lambda with
// non-trivial captures (a shared_ptr, a string): name the awaiter first,
//     engine::Until ready{[this] { return isReady; }};
//     co_await ready;
// or capture only `this` and plain values.

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/scene/Coroutine.h"

namespace engine {

struct RoutineWait {
    enum class Kind { None, Seconds, NextFrame, EndOfFrame, Until, Child };
    Kind kind = Kind::None;
    double resumeAt = 0.0;         // Seconds: frame time at which to resume
    std::uint64_t setInFrame = 0;  // never resume in the frame the wait was set (but EndOfFrame)
    std::uint64_t setInPhase = 0;  // EndOfFrame: resume in a later end-of-frame phase
    std::function<bool()> predicate;
};

class [[nodiscard("a Routine does nothing until it is started or awaited")]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineWait wait;
        Handle child;   // the routine this one is awaiting, if any
        Handle parent;  // the routine awaiting this one, if any

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine && other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it at once until its first wait; the awaiting routine resumes
    // when it finishes.
    bool await_ready() const noexcept {
        return !handle || handle.done();
    }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() noexcept;

    Handle Release() {
        return std::exchange(handle, {});
    }

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

namespace detail {
void SetWait(Routine::Handle h, RoutineWait wait);
}

struct Wait {
    // A constructor rather than an aggregate: Clang 14 cannot build an aggregate from parentheses.
    constexpr explicit Wait(float duration) noexcept : seconds(duration) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first routine phase in which the predicate holds (checked once per frame).
struct Until {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace engine
