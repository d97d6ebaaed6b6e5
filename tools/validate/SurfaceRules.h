#pragma once
// Checks that no surface rule finds a test's right answers better than chance: the answer with
// the most shapes (or the largest number), the fewest, the most ink, the one most like the
// others, or the answer at a fixed place. A rule that beats chance by more than ten points over a
// test (of twenty questions or more) lets a player score without solving anything.

#include <string>
#include <vector>

namespace validate {

// One line per rule that beats chance in a test ("catalogue.json: category 2, test 4: the answer
// with the most shapes is right in 72 % of the questions, where chance gives 33 %").
void ValidateSurfaceRules(const std::string& dataDir, std::vector<std::string>& problems);

}  // namespace validate
