#pragma once
// Measures every text of the quiz catalogue's question items and answers with the game's font at
// the size a cell shows it, and reports each text too wide or too tall for its test's cells.

#include <string>
#include <vector>

namespace validate {

// Texts in cells are drawn at this fraction of the cell's side.
constexpr float TEXT_SIZE_OF_CELL = 0.4f;
// What a text may use of its cell's width, leaving a margin on both sides.
constexpr float USABLE_WIDTH = 0.9f;

// One line per overflowing text ("catalogue.json: category 0, test 1, level 2, question 3,
// answer 1: "1024" is 102 wide at size 40, its cell leaves 90"); a line about the font when it
// cannot be opened.
void ValidateTextFit(const std::string& dataDir, const std::string& fontPath,
                     std::vector<std::string>& problems);

}  // namespace validate
