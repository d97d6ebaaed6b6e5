#pragma once
// Paper folding: a square sheet folded once or twice (the folded-away part drawn dashed) has
// holes punched through every layer; which answer is the sheet unfolded? The holes are mirrored
// in each fold line; the look-alikes are the sheet still folded, the holes copied without
// mirroring and the holes mirrored in the wrong line. Answers are compared as sets of holes.

#include "Family.h"

namespace catgen {

class PaperFolding : public MixingFamily {
public:
    TestStyle Style() const override;
    std::optional<Puzzle> Draw(int level, Rng& rng) const override;
};

}  // namespace catgen
