#pragma once
// The colours of high contrast: a label moves towards white when it is lighter than its backdrop
// (towards black when darker) until it reads at 7:1, and a backdrop under it that even white (or
// black) would not read on at 7:1 moves the other way until it does: mid-tone bands under white
// titles get darker. Pure functions of the colours, so a label looks the same wherever it is drawn.

#include "engine/ui/Color.h"

namespace engine {

inline constexpr double HIGH_CONTRAST_RATIO = 7.0;

// `backdrop` as drawn under a label of colour `label` (its alpha kept).
Color BackdropFor(Color backdrop, Color label);
// The label colour to draw over the opaque `backdrop` (its alpha kept).
Color ReadableOn(Color text, Color backdrop);
// `top` drawn over the opaque `below`: the colour seen.
Color Over(Color top, Color below);

}  // namespace engine
