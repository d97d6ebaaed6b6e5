#pragma once
// Picks the wrong answers of a question whose answer is a number: near misses and likely slips,
// never a value that a known rule would also allow.

#include <optional>
#include <vector>

#include "Kit.h"

namespace catgen {

// `count` different values of `candidates`, in random order, none in `allowed` (the values some
// rule accepts) and all within [lo, hi]; nothing when there are too few.
std::optional<std::vector<long long>> WrongNumbers(std::vector<long long> candidates,
                                                   const std::vector<long long>& allowed, int count,
                                                   long long lo, long long hi, Rng& rng);

}  // namespace catgen
