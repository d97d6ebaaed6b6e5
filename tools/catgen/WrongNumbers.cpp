/*
 * Filters the candidates, splits them around the answer, draws how many come from below it and
 * takes that many from each shuffled side.
 */
#include "WrongNumbers.h"

#include <algorithm>

namespace catgen {

std::optional<std::vector<long long>> WrongNumbers(long long answer,
                                                   const std::vector<long long>& candidates,
                                                   const std::vector<long long>& allowed, int count,
                                                   long long lo, long long hi, Rng& rng) {
    std::vector<long long> usable;
    for (long long value : candidates)
        if (value >= lo && value <= hi &&
            std::find(allowed.begin(), allowed.end(), value) == allowed.end() &&
            std::find(usable.begin(), usable.end(), value) == usable.end())
            usable.push_back(value);
    if (static_cast<int>(usable.size()) < count) return std::nullopt;
    std::vector<long long> below, above;
    // `allowed` has to hold `answer` itself, since an equal candidate would land in `above`.
    for (long long value : usable) (value < answer ? below : above).push_back(value);
    const int belowCount = static_cast<int>(below.size()),
              aboveCount = static_cast<int>(above.size());
    // The bounds keep both slices inside their lists: for count 3 with 2 below and 5 above,
    // `under` runs from 0 to 2, leaving 3 to 1 for above.
    const int under = rng.Int(std::max(0, count - aboveCount), std::min(count, belowCount));
    rng.Shuffle(below);
    rng.Shuffle(above);
    std::vector<long long> wrong(below.begin(), below.begin() + under);
    wrong.insert(wrong.end(), above.begin(), above.begin() + (count - under));
    rng.Shuffle(wrong);
    return wrong;
}

}  // namespace catgen
