#pragma once
// The colours of high contrast: a label moves towards white when it is lighter than its backdrop
// (towards black when darker) until it reads at 7:1, and a backdrop under it that even white (or
// black) would not read on at 7:1 moves the other way until it does: mid-tone bands under white
// titles get darker. Pure functions of the colours, so a label looks the same wherever it is drawn.

#include <array>
#include <cstdint>

#include "engine/ui/Color.h"

namespace engine {

inline constexpr double HIGH_CONTRAST_RATIO = 7.0;

// `backdrop` as drawn under a label of colour `label` (its alpha kept).
Color BackdropFor(Color backdrop, Color label);
// The label colour to draw over the opaque `backdrop` (its alpha kept).
Color ReadableOn(Color text, Color backdrop);
// `top` drawn over the opaque `below`: the colour seen.
Color Over(Color top, Color below);

// The two above with their recent answers kept: the same labels on the same backdrops come back
// every frame, and each answer costs dozens of luminance computations. Owned by the scene drawer.
class HighContrastMemo {
public:
    Color BackdropFor(Color backdrop, Color label);
    Color ReadableOn(Color text, Color backdrop);

private:
    struct Entry {
        Color first, second, answer;
        bool isBackdrop = false;
        bool used = false;
    };
    template <class Compute>
    Color Remembered(Color first, Color second, bool isBackdrop, Compute compute);

    std::array<Entry, 128> entries{};
};

}  // namespace engine
