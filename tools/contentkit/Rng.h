#pragma once
// The generator's random draws: xoshiro256** seeded through SplitMix64, with our own mapping to
// ranges, so a seed gives the same content with any compiler or standard library. Every question
// gets a generator of its own, derived from the master seed and the question's position, so one
// puzzle can be regenerated without the others.

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace contentkit {

class Rng {
public:
    explicit Rng(std::uint64_t seed);
    // A generator for the place named by `path` (category, test, level, question, attempt...).
    static Rng For(std::uint64_t masterSeed, std::initializer_list<std::uint64_t> path);

    std::uint64_t Next();
    // A uniform integer in [lo, hi], both ends included.
    int Int(int lo, int hi);
    // A uniform real in [lo, hi).
    double Real(double lo, double hi);
    bool Chance(double probability) { return Real(0.0, 1.0) < probability; }

    template <typename T>
    const T& Pick(const std::vector<T>& values) {
        return values[static_cast<std::size_t>(Int(0, static_cast<int>(values.size()) - 1))];
    }
    template <typename T>
    void Shuffle(std::vector<T>& values) {
        for (std::size_t i = values.size(); i > 1; --i)
            std::swap(values[i - 1],
                      values[static_cast<std::size_t>(Int(0, static_cast<int>(i) - 1))]);
    }
    // `count` different integers of [lo, hi], in random order.
    std::vector<int> Distinct(int count, int lo, int hi);

private:
    std::uint64_t state[4];
};

}  // namespace contentkit
