#pragma once
// A counter of routine phases, so a routine that waits for the end of the frame from inside the
// end-of-frame phase resumes at the next one rather than at once.

#include <cstdint>

namespace engine::detail {
std::uint64_t CurrentRoutinePhase();
void AdvanceRoutinePhase();
}  // namespace engine::detail
