#pragma once
// Where were they? A grid with some cells lit is shown, then emptied; the player picks the grid
// that was shown. The four answers are a square of two moves (none, one, the other, both), so
// each differs from two others by one move and nothing but memory tells the shown one; from level
// to level the grid grows (3 × 3 to 5 × 5), more cells light up, the moves shrink to one cell
// over and the grid stays up for less time.

#include "Family.h"

namespace catgen {

class WhereWereThey : public Family {
public:
    TestStyle Style() const override;
    std::optional<Puzzle> Draw(int level, Rng& rng) const override;
};

}  // namespace catgen
