#pragma once
// Symbol equations: a few lines where pictures stand for numbers ("sun + sun = 8"), then a last
// line to work out. From one symbol to three symbols that must be found together.

#include "Family.h"

namespace catgen {

class SymbolEquations : public MixingFamily {
public:
    TestStyle Style() const override;
    std::optional<Puzzle> Draw(int level, Rng& rng) const override;
};

}  // namespace catgen
