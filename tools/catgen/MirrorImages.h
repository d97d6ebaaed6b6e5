#pragma once
// Mirror images: the model stands beside a mirror line; which answer is its reflection? The
// look-alikes are the model itself, turned copies and the reflection in the other direction;
// from level 5 the mirror may also lie below the model.

#include "Family.h"

namespace catgen {

class MirrorImages : public Family {
public:
    TestStyle Style() const override;
    std::optional<Puzzle> Draw(int level, Rng& rng) const override;
};

}  // namespace catgen
