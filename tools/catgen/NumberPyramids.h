#pragma once
// Number pyramids: bricks stacked in rows, each brick the sum of the two bricks under it, some
// numbers shown and one brick asked for. From a sum of two shown bricks to a brick of the bottom
// row found by working back through the pyramid; only pyramids whose asked brick follows from the
// shown ones step by step are kept, which proves its one answer.

#include "Family.h"

namespace catgen {

class NumberPyramids : public MixingFamily {
public:
    TestStyle Style() const override;
    std::optional<Puzzle> Draw(int level, Rng& rng) const override;
};

}  // namespace catgen
