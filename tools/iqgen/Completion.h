#pragma once
// One picture split in four with its last quarter missing: the quarters change one way from left
// to right and another way from top to bottom, and the player picks the missing quarter.

#include <optional>
#include <vector>

#include "Item.h"

namespace iqgen {

// `rowChanges` change from left to right, `columnChanges` from top to bottom (an attribute may
// change both ways: directions then add up). Directions turn by quarter turns, or by eighths when
// `fineTurns`. Nothing when this draw does not work.
std::optional<Item> MakeCompletion(const std::vector<Attr>& rowChanges,
                                   const std::vector<Attr>& columnChanges, bool fineTurns,
                                   int answers, Rng& rng);

}  // namespace iqgen
