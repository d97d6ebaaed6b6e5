#pragma once
// Series of three, four or six pictures: each attribute steps or repeats a short pattern from
// picture to picture, and the player picks the picture that comes next.

#include <optional>
#include <vector>

#include "Item.h"
#include "Words.h"

namespace iqgen {

// `shown` pictures and the next as the answer; nothing when this draw does not work.
std::optional<Item> MakeSeries(const std::vector<AttrRule>& plan, int shown, int answers, Rng& rng);

}  // namespace iqgen
