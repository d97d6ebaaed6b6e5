/*
 * Filters the candidates down to distinct usable values, then keeps a random choice of them.
 */
#include "WrongNumbers.h"

#include <algorithm>

namespace catgen {

std::optional<std::vector<long long>> WrongNumbers(std::vector<long long> candidates,
                                                   const std::vector<long long>& allowed, int count,
                                                   long long lo, long long hi, Rng& rng) {
    std::vector<long long> usable;
    for (long long value : candidates)
        if (value >= lo && value <= hi &&
            std::find(allowed.begin(), allowed.end(), value) == allowed.end() &&
            std::find(usable.begin(), usable.end(), value) == usable.end())
            usable.push_back(value);
    // Must come before the resize, which would pad a short list with zeros.
    if (static_cast<int>(usable.size()) < count) return std::nullopt;
    // Shuffling before the cut gives later candidates a chance too.
    rng.Shuffle(usable);
    usable.resize(static_cast<std::size_t>(count));
    return usable;
}

}  // namespace catgen
