#pragma once
// Random numbers for the game, drawn on the main thread. Range(int, int) excludes the upper
// bound; Range(float, float) includes both. SetGlobalSeed (from --seed) makes every draw of a
// run reproducible, including the generators made by NewGenerator; without it everything is
// seeded from the clock. The mapping from raw bits to a range is our own, so a seed gives the
// same draws whatever standard library the game is built with.

#include <cstdint>
#include <random>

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

}  // namespace engine
