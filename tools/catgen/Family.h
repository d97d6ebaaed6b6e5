#pragma once
// A question family: the rules that draw every puzzle of one test, level by level, with the
// difficulty rising from one level to the next. Families are stateless; all chance comes from
// the generator each draw is given.

#include <optional>

#include "Kit.h"
#include "Puzzle.h"

namespace catgen {

class Family {
public:
    virtual ~Family() = default;
    virtual TestStyle Style() const = 0;
    // A puzzle of `level` (from 0), or nothing when this draw fails the family's own checks
    // (an answer that is not the only defensible one, a number too long for its cell...).
    virtual std::optional<Puzzle> Draw(int level, Rng& rng) const = 0;
};

}  // namespace catgen
