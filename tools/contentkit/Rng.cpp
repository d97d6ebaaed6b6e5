/*
 * Produces repeatable random numbers from a 64-bit seed. Seeding fills the four state words, and
 * every kind of draw goes through Next, so adding, removing or reordering draws changes all that
 * follow from the same generator.
 */
#include "Rng.h"

#include <cassert>

namespace contentkit {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

Rng::Rng(std::uint64_t seed) {
    for (std::uint64_t& word : state) word = SplitMix(seed);
}

// Each part is mixed into the result of the parts before it, so the order of the path counts.
Rng Rng::For(std::uint64_t masterSeed, std::initializer_list<std::uint64_t> path) {
    std::uint64_t mixed = masterSeed;
    for (std::uint64_t part : path) {
        std::uint64_t x = mixed ^ (part + 0x632BE59BD9B4E019ull);
        mixed = SplitMix(x);
    }
    return Rng(mixed);
}

std::uint64_t Rng::Next() {
    // The result comes from the state before it moves on. The updates below must keep their order,
    // since later ones read words that earlier ones changed.
    const std::uint64_t result = Rotl(state[1] * 5, 7) * 9;
    const std::uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 45);
    return result;
}

int Rng::Int(int lo, int hi) {
    assert(lo <= hi && "Int needs lo <= hi");
    // Widened to 64 bits first, because hi - lo can overflow an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // The limit is a multiple of the span. For a span of 6, UINT64_MAX % 6 is 3, so the top four
    // values are drawn again.
    std::uint64_t draw = Next();
    while (draw >= limit) draw = Next();
    return static_cast<int>(lo + static_cast<std::int64_t>(draw % span));
}

double Rng::Real(double lo, double hi) {
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them by 2^-53, so the
    // unit stays below 1.
    const double unit = static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
    return lo + (hi - lo) * unit;
}

// Lists the whole range and shuffles it before cutting, so the cost follows the range, not
// `count`.
std::vector<int> Rng::Distinct(int count, int lo, int hi) {
    assert(count <= hi - lo + 1 && "Distinct needs a range at least as large as the count");
    std::vector<int> all;
    for (int v = lo; v <= hi; ++v) all.push_back(v);
    Shuffle(all);
    all.resize(static_cast<std::size_t>(count));
    return all;
}

}  // namespace contentkit
