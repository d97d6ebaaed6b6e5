/*
 * Shared draws come from one lazily seeded 64-bit generator: both Range overloads go through
 * Below, which takes unbiased values from it with DrawBelow. Setting or clearing the global seed
 * only marks that generator unseeded, and the next draw seeds it. NewGenerator takes nothing from
 * it, so making a generator does not shift the sequence that Range returns.
 */
#include "engine/platform/Random.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace engine {
namespace {

struct State {
    std::optional<std::uint64_t> globalSeed;
    std::mt19937_64 draws;
    std::uint64_t generatorsMade = 0;
    bool seeded = false;
};

State& TheState() {
    static State state;
    return state;
}

std::uint64_t ClockBits() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

// SplitMix64 step: spreads nearby seeds (1, 2, 3 ...) over unrelated generator states.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

std::mt19937_64& Draws() {
    State& s = TheState();
    if (!s.seeded) {
        s.draws.seed(Mix(s.globalSeed.value_or(ClockBits())));
        s.seeded = true;
    }
    return s.draws;
}

std::uint64_t Below(std::uint64_t bound) {
    return DrawBelow(Draws(), bound);
}

}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits first, since the difference of two ints can overflow int. Range(-2, 3)
    // has a span of 5, draws 0 to 4 and returns -2 to 2.
    const auto span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Below(span)));
}

float Random::Range(float minInclusive, float maxInclusive) {
    constexpr std::uint64_t STEPS =
        (1ULL << 24) - 1;  // 24 bits fill a float's mantissa; 0 and STEPS are both drawn
    const float t = static_cast<float>(Below(STEPS + 1)) / static_cast<float>(STEPS);
    // The top end is returned as given, because min + (max - min) may round to a neighbouring
    // float.
    if (t >= 1.0f) return maxInclusive;
    const float value = minInclusive + (maxInclusive - minInclusive) * t;
    // Rounding may step one ulp past the top end; keep the promise of the range.
    return minInclusive <= maxInclusive ? std::min(value, maxInclusive)
                                        : std::max(value, maxInclusive);
}

void Random::SetGlobalSeed(std::uint64_t seed) {
    State& s = TheState();
    s.globalSeed = seed;
    // Counting restarts, so setting the same seed again gives the same series of generators.
    s.generatorsMade = 0;
    s.seeded = false;
}

void Random::ClearGlobalSeed() {
    State& s = TheState();
    s.globalSeed.reset();
    s.seeded = false;
}

std::mt19937 Random::NewGenerator() {
    State& s = TheState();
    // The constant keeps these seeds apart from the one in Draws, which mixes the bare global
    // seed.
    const std::uint64_t base =
        s.globalSeed ? Mix(*s.globalSeed ^ 0x5eed5eed5eed5eedULL) : ClockBits();
    const std::uint64_t bits = Mix(base + s.generatorsMade++);
    // seed_seq keeps 32 bits of each value, so the 64 bits go in as two words.
    std::seed_seq seq{static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32)};
    return std::mt19937(seq);
}

}  // namespace engine
