/*
 * Turns progress fractions into percentage texts, limiting them to 0 to 1 first.
 */
#include "menus/MenuText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/ui/Text.h"

namespace menus {

float ShownFraction(float fraction) {
    return std::clamp(fraction, 0.0f, 1.0f);
}

std::string WholePercent(float fraction) {
    // The cast cuts the decimals off: 0.379 gives "37 %", and 0.999 still gives "99 %", so only a
    // full 1 reads "100 %".
    return std::to_string(static_cast<int>(ShownFraction(fraction) * 100.0f)) + " %";
}

std::string DecimalPercent(float fraction, int decimals, bool langEn) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals,
                  static_cast<double>(ShownFraction(fraction)) * 100.0);
    std::string number = buffer;
    // Zeros are trimmed only after a point: "50.000" becomes "50." and then "50", whereas a plain
    // "50" would shrink to "5".
    if (number.find('.') != std::string::npos) {
        number.erase(number.find_last_not_of('0') + 1);
        if (number.back() == '.') number.pop_back();
    }
    if (!langEn) {
        if (const std::size_t dot = number.find('.'); dot != std::string::npos) number[dot] = ',';
    }
    return number + " %";
}

}  // namespace menus
