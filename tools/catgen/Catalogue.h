#pragma once
// The content plan: which tests each category holds, in display order, built from the seed.
// Categories 0 and 1 carry explanations; category 3 holds the five arithmetic tests, whose
// questions the game makes as they are played.

#include <cstdint>
#include <vector>

#include "Puzzle.h"

namespace catgen {

constexpr std::uint64_t DEFAULT_SEED = 0x7A5121C0FFEEull;

std::vector<Category> BuildCatalogue(std::uint64_t seed);

}  // namespace catgen
