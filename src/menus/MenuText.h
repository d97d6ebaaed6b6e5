#pragma once
// How the menu displays write percentages: the one way the game shows them.

#include <string>

namespace engine {
class Text;
}

namespace menus {

// "37 %": the fraction as a whole percentage, truncated toward zero.
std::string WholePercent(float fraction);
// "42.857 %" (or "42,857 %" in French): the percentage of the fraction rounded to `decimals`,
// trailing zeros dropped.
std::string DecimalPercent(float fraction, int decimals, bool langEn);

}  // namespace menus
