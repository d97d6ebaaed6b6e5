#pragma once
// Balance scales: scales in balance show what shapes weigh against one another; the last scale
// has an empty pan, and the player picks the shapes that balance it. Each scale brings in one
// new shape whose weight it fixes, so the weights follow scale by scale and the answer is the
// only one; from one scale of two shapes to three scales with shapes on both pans.

#include "Family.h"

namespace catgen {

class BalanceScales : public MixingFamily {
public:
    TestStyle Style() const override;
    std::optional<Puzzle> Draw(int level, Rng& rng) const override;
};

}  // namespace catgen
