#pragma once
// Sets every explanation of both languages in the level screen's explanation card, at the pixel
// size each supported window draws it, and reports each one whose lines run past the text's room
// (under the close button).

#include <string>
#include <vector>

namespace validate {

// One line per explanation too long ("exp_fr.json: category 1, test 1, level 9, question 0: 9
// lines of 19 need 171, the card leaves 160 at 360x640").
void ValidateExplanationFit(const std::string& dataDir, const std::string& fontPath,
                            std::vector<std::string>& problems);

}  // namespace validate
