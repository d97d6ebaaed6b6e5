#pragma once
// Number grids: a 3 × 3 grid of numbers in which every row (or every column) follows the same
// rule, one number hidden behind "?". From sums to products with a constant and magic squares;
// from level 2 the gap can be any cell, so the rule must be worked backwards.

#include "Family.h"

namespace catgen {

class NumberGrids : public MixingFamily {
public:
    TestStyle Style() const override;
    std::optional<Puzzle> Draw(int level, Rng& rng) const override;
};

}  // namespace catgen
