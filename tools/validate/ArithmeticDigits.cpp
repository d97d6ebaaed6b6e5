/*
 * Goes through the palette by index, asks the level manager for the digit colour of each entry and
 * appends a problem for each pair whose contrast is too low.
 */
#include "ArithmeticDigits.h"

#include <cstdio>

#include "arithmetic/ArithmeticTestsLevelManager.h"

namespace validate {

void ValidateArithmeticDigits(std::vector<std::string>& problems) {
    using arithmetic::ArithmeticTestsLevelManager;
    constexpr double MIN_CONTRAST = 4.5;
    const auto& palette = ArithmeticTestsLevelManager::ARITHMETIC_COLORS;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const engine::Color digits = ArithmeticTestsLevelManager::DigitColorOn(palette[i]);
        const double ratio = engine::Color::ContrastRatio(digits, palette[i]);
        // The unrounded ratio decides: exactly 4.5 passes, while 4.46 is reported though its
        // figure prints as 4.5.
        if (ratio >= MIN_CONTRAST) continue;
        char figure[16];
        std::snprintf(figure, sizeof figure, "%.1f", ratio);
        problems.push_back("arithmetic palette: entry " + std::to_string(i) + ", " +
                           palette[i].ToHex() + ": digits in " + digits.ToHex() + " read at " +
                           figure + ":1, under 4.5:1");
    }
}

}  // namespace validate
