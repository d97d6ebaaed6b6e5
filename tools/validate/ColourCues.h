#pragma once
// Checks that no question asks the player to tell colours apart that some players cannot: two
// pictures of a question that differ only in their colours, and the shapes of a lone picture
// counted by colour, must stay far apart under simulated protanopia, deuteranopia and
// tritanopia as well as typical vision. A shade question (colours closer than that on purpose)
// must keep most of its difference in every vision.

#include <string>
#include <vector>

namespace validate {

// One line per pair too close ("catalogue.json: category 0, test 0, level 1, question 2:
// answers 0 and 3 differ only by #43A047 against #E53935, 11.2 apart for some players").
void ValidateColourCues(const std::string& dataDir, std::vector<std::string>& problems);

}  // namespace validate
