#pragma once
// Picks the wrong answers of a question whose answer is a number: near misses and likely slips,
// never a value that a known rule would also allow.

#include <optional>
#include <vector>

#include "Kit.h"

namespace catgen {

// `count` different values of `candidates`, in random order, none in `allowed` (the values some
// rule accepts) and all within [lo, hi]; nothing when there are too few. How many of them lie
// below `answer` is drawn evenly among what the candidates allow, so that the right answer is no
// more often the middle one (the one most like the others) than the largest or the smallest.
std::optional<std::vector<long long>> WrongNumbers(long long answer,
                                                   const std::vector<long long>& candidates,
                                                   const std::vector<long long>& allowed, int count,
                                                   long long lo, long long hi, Rng& rng);

}  // namespace catgen
