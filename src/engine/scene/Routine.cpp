/*
 * Links awaiting routines into a parent and child chain and records in each promise what a
 * suspended routine waits for. An awaited routine starts by direct transfer of control and gives
 * control back to its parent the same way when it ends. The wait types only store a RoutineWait
 * stamped with the current frame and phase; the scheduler reads it later to decide when to resume.
 */
#include "engine/scene/Routine.h"

#include <exception>

#include "engine/platform/Log.h"
#include "engine/scene/RoutinePhase.h"
#include "engine/scene/Time.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    // A root has no parent, so the noop handle returns control to whoever called resume().
    if (Handle parent = finished.promise().parent) return parent;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown only to learn its type. The exception ends here, so an awaiting parent carries
        // on as if this routine had finished normally.
        throw;
    } catch (const std::exception& e) {
        Log::Error("A timed sequence stopped on an exception: ", e.what());
    } catch (...) {
        Log::Error("A timed sequence stopped on an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    awaiting.promise().child = handle;
    awaiting.promise().wait = {.kind = RoutineWait::Kind::Child};
    handle.promise().parent = awaiting;
    return handle;
}

void Routine::await_resume() noexcept {
    if (!handle) return;
    // Without this the scheduler's walk to the innermost routine would still end at the finished
    // child instead of the parent.
    if (Handle parent = handle.promise().parent) parent.promise().child = {};
}

namespace detail {
void SetWait(Routine::Handle h, RoutineWait wait) {
    wait.setInFrame = Time::frameCount;
    wait.setInPhase = CurrentRoutinePhase();
    h.promise().wait = std::move(wait);
}
}  // namespace detail

void Wait::await_suspend(Routine::Handle h) const {
    detail::SetWait(h, {.kind = RoutineWait::Kind::Seconds, .resumeAt = Time::time + seconds});
}

void NextFrame::await_suspend(Routine::Handle h) const {
    detail::SetWait(h, {.kind = RoutineWait::Kind::NextFrame});
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
    detail::SetWait(h, {.kind = RoutineWait::Kind::EndOfFrame});
}

void Until::await_suspend(Routine::Handle h) {
    detail::SetWait(h, {.kind = RoutineWait::Kind::Until, .predicate = std::move(predicate)});
}

}  // namespace engine
