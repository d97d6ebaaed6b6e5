#pragma once
// Random numbers for the game, drawn on the main thread. Range(int, int) excludes the upper
// bound; Range(float, float) includes both. SetGlobalSeed (from --seed) makes every draw of a
// run reproducible, including the generators made by NewGenerator; without it everything is
// seeded from the clock. The mapping from raw bits to a range is our own, so a seed gives the
// same draws whatever standard library the game is built with.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace engine {

class Random {
public:
    // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A uniform float in [minInclusive, maxInclusive], both ends reachable.
    static float Range(float minInclusive, float maxInclusive);
    static void SetGlobalSeed(std::uint64_t seed);
    static void ClearGlobalSeed();
    // A fresh general-purpose generator: clock-seeded, or derived from the global seed and the
    // number of generators made before it, so two made in the same instant still differ.
    static std::mt19937 NewGenerator();
};

// A uniform draw in [0, bound) from a generator's raw bits, without modulo bias; the mapping is
// ours, so a seed gives the same draws whatever standard library the game is built with.
template <class Generator>
std::uint64_t DrawBelow(Generator& generator, std::uint64_t bound) {
    const std::uint64_t top = Generator::max();
    const std::uint64_t limit = top - top % bound;
    std::uint64_t bits = 0;
    do bits = generator();
    while (bits >= limit);
    return bits % bound;
}

// The positions 0..count-1 sorted by a random key each, nextKey() drawing the keys in position
// order; equal keys keep their positions' order.
template <class NextKey>
std::vector<std::size_t> RandomOrder(std::size_t count, NextKey nextKey) {
    std::vector<std::pair<std::uint64_t, std::size_t>> keyed(count);
    for (std::size_t i = 0; i < count; ++i) keyed[i] = {static_cast<std::uint64_t>(nextKey()), i};
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = keyed[i].second;
    return order;
}

}  // namespace engine
