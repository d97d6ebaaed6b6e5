#pragma once
// In what order? Symbols are shown one after another; then the player finds the missing one of
// the order: the one at a numbered place ("1 2 ? 4"), or the one that came right after another.
// The wrong answers are the symbols shown next to the right one. From level to level the
// sequence grows (3 to 7) and each symbol stays up for less time.

#include "Family.h"

namespace catgen {

class InWhatOrder : public Family {
public:
    TestStyle Style() const override;
    std::optional<Puzzle> Draw(int level, Rng& rng) const override;
};

}  // namespace catgen
