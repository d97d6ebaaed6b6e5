#pragma once
// How the menu displays write percentages: the one way the game shows them.

#include <string>

namespace engine {
class Text;
}

namespace menus {

// A progress fraction as displays show it: never below 0 nor above 1, whatever the save holds
// (a save with more levels than the catalogue).
float ShownFraction(float fraction);
// "37 %": the fraction as a whole percentage, truncated toward zero; 0 % to 100 %.
std::string WholePercent(float fraction);
// "42.857 %" (or "42,857 %" in French): the percentage of the fraction rounded to `decimals`,
// trailing zeros dropped; 0 % to 100 %.
std::string DecimalPercent(float fraction, int decimals, bool langEn);

}  // namespace menus
