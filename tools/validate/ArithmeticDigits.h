#pragma once
// Checks that the digits of the arithmetic tests read on every tile colour the generator can
// draw: the colour the level screen gives them against the tile, 4.5:1 at least.

#include <string>
#include <vector>

namespace validate {

// One line per palette entry whose digits read under 4.5:1 ("arithmetic palette: entry 11,
// #CFDC39FF: digits in #FAFAFAFF read at 1.4:1, under 4.5:1").
void ValidateArithmeticDigits(std::vector<std::string>& problems);

}  // namespace validate
