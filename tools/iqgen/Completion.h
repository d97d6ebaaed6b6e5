#pragma once
// One picture split in four with its last quarter missing: the quarters change one way from left
// to right and another way from top to bottom, and the player picks the missing quarter.

#include <optional>
#include <vector>

#include "Item.h"

namespace iqgen {

// `rowChanges` change from left to right, `columnChanges` from top to bottom (an attribute may
// change both ways: directions then add up). Nothing when this draw does not work.
std::optional<Item> MakeCompletion(const std::vector<Attr>& rowChanges,
                                   const std::vector<Attr>& columnChanges, int answers, Rng& rng);

}  // namespace iqgen
