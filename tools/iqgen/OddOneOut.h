#pragma once
// Odd one out among the answers alone: every picture but one follows a relation between its own
// parts (the inner shape repeats the outer one, as many dots as the shape has sides, the arrow
// points at the shape in a corner, a flag seen turned rather than mirrored, two arrows a quarter
// turn apart clockwise). Nothing stands out by colour or by any single feature.

#include <optional>

#include "Item.h"

namespace iqgen {

// In the order of their difficulty.
enum class OddFamily { Nested, DotCount, Pointer, Mirror, ArrowPair };

std::optional<Item> MakeOddOneOut(OddFamily family, int answers, Rng& rng);

}  // namespace iqgen
