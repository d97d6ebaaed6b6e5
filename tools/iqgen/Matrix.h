#pragma once
// 3 × 3 matrices with the last cell missing: each attribute of the shapes follows its own rule
// along the rows (kept, stepped, shared out, or lines combined), and the player finds the ninth
// picture. The answers are a balanced tree on the attributes the rules govern.

#include <optional>
#include <vector>

#include "Item.h"
#include "Words.h"

namespace iqgen {

// Nothing when this draw gives no question with exactly one fitting answer.
std::optional<Item> MakeMatrix(const std::vector<AttrRule>& plan, int answers, Rng& rng);

// A tile whose unruled attributes suit the rules: an arrow when directions turn, one shape when
// sizes, corners or lines change.
Tile BaseTile(const std::vector<AttrRule>& rules, Rng& rng);

// The slips of an attribute no rule governs, in a random order, for the answers' tree.
std::vector<Split> FreeSplits(const std::vector<AttrRule>& rules, const Tile& answer, Rng& rng);

}  // namespace iqgen
