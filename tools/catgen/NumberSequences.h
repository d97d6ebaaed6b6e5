#pragma once
// Number sequences: six numbers that follow a rule, one of them hidden behind "?". The rules go
// from a constant step to two operations in turn; from level 5 the gap moves inside the row.

#include "Family.h"

namespace catgen {

class NumberSequences : public MixingFamily {
public:
    TestStyle Style() const override;
    std::optional<Puzzle> Draw(int level, Rng& rng) const override;
};

}  // namespace catgen
