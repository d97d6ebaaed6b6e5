#pragma once
// Whether a label's text fits its rectangle as the renderer sets it, and the font size a label
// with best fit is drawn at. Measured with the font at the raster's pixel size, so what fits here
// fits on screen: on one line unless the label wraps, no word cut in two, within the height.
// Needs no window. Free functions: the label keeps the result (Text::DrawnFontSize).

#include <string_view>

#include "engine/math/Vec2.h"

namespace engine {

class Text;

// The room a fitting text leaves to spare, so a rounding of the raster never tips it over.
constexpr float TEXT_FIT_SLACK = 0.97f;

// Whether `shown`, set as the label `style` sets text (bold, wrapping, colour tags), fits at
// `fontSize` a rectangle of `size` canvas units drawn at `rasterScale` pixels per unit.
bool TextFits(const Text& style, std::string_view shown, float fontSize, Vec2 size,
              float rasterScale);
// The largest size, from the label's font size times the reading text scale down to its minimum
// (to its font size when best fit is off), at which `shown` fits; that lower end when none does.
float BestFitFontSize(const Text& style, std::string_view shown, Vec2 size, float rasterScale);

}  // namespace engine
