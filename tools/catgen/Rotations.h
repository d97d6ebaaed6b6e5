#pragma once
// Rotations: which answer is the model turned round? The look-alikes are its mirror images,
// turned too, and in later levels copies with one piece changed.

#include "Family.h"

namespace catgen {

class Rotations : public Family {
public:
    TestStyle Style() const override;
    std::optional<Puzzle> Draw(int level, Rng& rng) const override;
};

}  // namespace catgen
