#pragma once
// Picture analogies: the first picture changes into the second; the player applies the same
// changes to the third. One change at first (colour, size, fill, shape, a turn), up to three
// changes at once in the last levels.

#include "Family.h"

namespace catgen {

class Analogies : public MixingFamily {
public:
    TestStyle Style() const override;
    std::optional<Puzzle> Draw(int level, Rng& rng) const override;
};

}  // namespace catgen
