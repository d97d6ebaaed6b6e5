#pragma once
// Counting: a picture with a model shape in its top band and a field of shapes below; the
// player counts the shapes that match the model in both shape and colour. The field grows and
// the look-alikes get closer from level to level.

#include "Family.h"

namespace catgen {

class Counting : public Family {
public:
    TestStyle Style() const override;
    std::optional<Puzzle> Draw(int level, Rng& rng) const override;
};

}  // namespace catgen
