#pragma once
// Letter sequences: six letters of the alphabet that move by a rule, one hidden behind "?".
// From single steps forward to two sequences woven together and steps that grow.

#include "Family.h"

namespace catgen {

class LetterSequences : public MixingFamily {
public:
    TestStyle Style() const override;
    std::optional<Puzzle> Draw(int level, Rng& rng) const override;
};

}  // namespace catgen
