#pragma once
// Draws of values for the rules: random values of an attribute within what a picture can show.

#include <optional>
#include <vector>

#include "Tile.h"
#include "Words.h"

namespace iqgen {

// Every value `attr` can take in a rule (shapes without the arrow, one to four shapes, corners).
std::vector<int> RuleValues(Attr attr);
// `count` different values of `attr`, in random order.
std::vector<int> DistinctValues(Attr attr, int count, Rng& rng);
// `value` moved by `step`, around the circle for directions and corners; nothing when it leaves
// the values a rule can use.
std::optional<int> Moved(Attr attr, int value, int step);
// The steps a progression of `attr` may take, gentle ones first.
std::vector<int> Steps(Attr attr);
// Value slips of an attribute no rule governs: its neighbours, or another shape.
std::vector<int> NeighbourSlips(Attr attr, int value);
// Adds `value` to `slips` when it is new and is not `right`.
void AddSlip(std::vector<int>& slips, int value, int right);

}  // namespace iqgen
