#pragma once
// Lays out every question of the quiz catalogue as the level screen does, on the canvas of each
// supported window (phone sizes, portrait and landscape), and reports each grid that leaves its
// area or covers the help bar.

#include <string>
#include <vector>

namespace validate {

// One line per grid that does not fit ("catalogue.json: category 0, test 0, level 5, question 0:
// 6 answers in 2 lines of 200 need 416 by 632 at 450x800, the area is 656 by 360").
void ValidateLayoutFit(const std::string& dataDir, std::vector<std::string>& problems);

}  // namespace validate
