#pragma once
// Random numbers. Range(int, int) excludes the upper bound; Range(float, float) includes both.
// SetGlobalSeed (from --seed) makes every draw of a run reproducible, including the generators
// made by NewGenerator; without it they are seeded from the clock.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static void SetGlobalSeed(std::uint64_t seed);
    static void ClearGlobalSeed();
    // A fresh general-purpose generator (clock-seeded, or derived from the global seed).
    static std::mt19937 NewGenerator();
};

}  // namespace engine
