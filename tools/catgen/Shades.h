#pragma once
// Shades: the model colour is shown; among the tiles, one has a slightly different shade. The
// difference shrinks from level to level (always well above what the eye can tell), and in the
// last levels every tile has a different shape, so only the colour counts.

#include "Family.h"

namespace catgen {

class Shades : public Family {
public:
    TestStyle Style() const override;
    std::optional<Puzzle> Draw(int level, Rng& rng) const override;
};

}  // namespace catgen
