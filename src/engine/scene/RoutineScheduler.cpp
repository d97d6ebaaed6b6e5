/*
 * Keeps started routines in a list and, in each phase, resumes those whose innermost routine has a
 * wait that is due. Start runs a routine to its first wait at once; later phases carry it on until
 * Finish frees it. Finished entries stay in the list as empty slots for a while, because resumed
 * code can start and stop routines during a walk.
 */
#include "engine/scene/RoutineScheduler.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/Component.h"
#include "engine/scene/RoutinePhase.h"
#include "engine/scene/Time.h"

namespace engine {

namespace detail {
namespace {
std::uint64_t routinePhase = 0;
}
std::uint64_t CurrentRoutinePhase() {
    return routinePhase;
}
void AdvanceRoutinePhase() {
    ++routinePhase;
}
}  // namespace detail

namespace {
// Frame times are sums of float steps: allow for their rounding so 0.3 s at 1/30 s a frame
// resumes on the ninth frame, not the tenth.
constexpr double TIME_EPSILON = 1e-5;

// Only the innermost routine of a chain is really waiting; its ancestors hold a Child wait, which
// is never due by itself.
Routine::Handle Leaf(Routine::Handle root) {
    Routine::Handle leaf = root;
    while (leaf.promise().child) leaf = leaf.promise().child;
    return leaf;
}

bool IsDue(const RoutineWait& wait, bool endOfFrame) {
    using Kind = RoutineWait::Kind;
    // RunPhase advances the counter first, so a wait set in frame phase 7 is due in end-of-frame
    // phase 8, while one set during phase 8 is not due until a later one.
    if (endOfFrame)
        return wait.kind == Kind::EndOfFrame && wait.setInPhase < detail::CurrentRoutinePhase();
    // Even a wait of zero seconds lasts until a later frame.
    if (Time::frameCount <= wait.setInFrame) return false;
    switch (wait.kind) {
        case Kind::Seconds:
            return Time::time + TIME_EPSILON >= wait.resumeAt;
        case Kind::NextFrame:
            return true;
        case Kind::Until:
            return wait.predicate();
        default:
            return false;
    }
}
}  // namespace

RoutineScheduler::RoutineScheduler() {
    entries.reserve(256);
}

RoutineScheduler::~RoutineScheduler() {
    for (Entry& e : entries)
        if (e.root) e.root.destroy();
}

RoutineId RoutineScheduler::Start(Routine routine, Component& owner) {
    Routine::Handle root = routine.Release();
    // Ids start at 1, so 0 can mean that nothing was started.
    if (!root) return 0;
    const RoutineId id = ++lastId;
    entries.push_back({.root = root, .owner = &owner, .id = id});
    ++owner.liveRoutines;
    Resume(entries.size() - 1);
    return id;
}

void RoutineScheduler::Resume(std::size_t index) {
    Routine::Handle leaf = Leaf(entries[index].root);
    entries[index].running = true;
    ++depth;
    leaf.resume();
    --depth;
    // Resuming may have started routines and grown the list: look the entry up again.
    Entry& entry = entries[index];
    entry.running = false;
    // A stop requested while the routine was running takes effect here, once it has suspended.
    if (entry.stopped || entry.root.done()) Finish(entry);
}

void RoutineScheduler::Finish(Entry& entry) {
    if (entry.root) entry.root.destroy();
    // The entry is emptied but not erased, so indexes held by RunPhase and Resume stay valid.
    entry.root = {};
    entry.stopped = true;
    --entry.owner->liveRoutines;
    needsCompaction = true;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (Entry& e : entries) {
        if (e.id != id || !e.root) continue;
        // A coroutine frame must not be destroyed while its own code is executing, so a running
        // routine is only marked.
        if (e.running) {
            e.stopped = true;
        } else {
            Finish(e);
        }
        return;
    }
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    if (owner.liveRoutines == 0) return;
    for (Entry& e : entries) {
        if (e.owner != &owner || !e.root || e.stopped) continue;
        if (e.running) {
            e.stopped = true;
        } else {
            Finish(e);
        }
    }
}

void RoutineScheduler::RunFramePhase() {
    RunPhase(false);
}
void RoutineScheduler::RunEndOfFramePhase() {
    RunPhase(true);
}

void RoutineScheduler::RunPhase(bool endOfFrame) {
    detail::AdvanceRoutinePhase();
    // Routines started during the phase land beyond this count; they have already run to their
    // first wait.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& e = entries[i];
        if (!e.root || e.stopped || e.running) continue;
        if (IsDue(Leaf(e.root).promise().wait, endOfFrame)) Resume(i);
    }
    // A phase run from inside a routine must not compact, since the outer Resume still relies on
    // its index.
    if (depth == 0) Compact();
}

void RoutineScheduler::Compact() {
    if (!needsCompaction) return;
    std::erase_if(entries, [](const Entry& e) { return !e.root; });
    needsCompaction = false;
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(std::count_if(
        entries.begin(), entries.end(), [](const Entry& e) { return e.root && !e.stopped; }));
}

}  // namespace engine
