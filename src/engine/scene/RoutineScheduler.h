#pragma once
// Runs the started routines of a game: resumes each one when what it waits for has come.
// Owned by the frame loop; routines belong to components and are killed with them.

#include <cstdint>
#include <vector>

#include "engine/scene/Routine.h"

namespace engine {

class Component;
using RoutineId = std::uint64_t;

class RoutineScheduler {
public:
    RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineId Start(Routine routine, Component& owner);
    void Stop(RoutineId id);
    void StopAllOf(const Component& owner);

    // Resumes routines waiting for time, for the next frame or for a condition.
    void RunFramePhase();
    // Resumes routines waiting for the end of the frame.
    void RunEndOfFramePhase();

    std::size_t runningCount() const;
    std::uint64_t currentPhase() const { return phase; }

private:
    struct Entry {
        Routine::Handle root;
        Component* owner = nullptr;
        RoutineId id = 0;
        bool running = false;
        bool stopped = false;
    };

    void RunPhase(bool endOfFrame);
    void Resume(std::size_t index);
    void Finish(Entry& entry);
    void Compact();

    std::vector<Entry> entries;
    RoutineId lastId = 0;
    std::uint64_t phase = 0;
    bool needsCompaction = false;
    int depth = 0;
};

}  // namespace engine
