#pragma once
// Matching shapes: a model made of a few shapes; among the answers only one is exactly the
// same, each other one differs in a single detail (a shape, a colour, a turn, a place, a swap).
// More shapes and smaller differences from level to level.

#include "Family.h"

namespace catgen {

class MatchingShapes : public Family {
public:
    TestStyle Style() const override;
    std::optional<Puzzle> Draw(int level, Rng& rng) const override;
};

}  // namespace catgen
