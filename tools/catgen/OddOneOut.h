#pragma once
// Odd one out, answered from the answers alone (the test shows no question items): every
// picture but one shares a property. From a different shape among equal ones to a mirror image
// among turned copies of one figure.

#include "Family.h"

namespace catgen {

class OddOneOut : public MixingFamily {
public:
    TestStyle Style() const override;
    std::optional<Puzzle> Draw(int level, Rng& rng) const override;
};

}  // namespace catgen
