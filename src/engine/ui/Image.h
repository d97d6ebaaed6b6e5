#pragma once
// A picture or a solid colour filling its rectangle, optionally with rounded corners and a
// partial fill (horizontal, vertical or radial over 360 degrees) for bars and count-down disks.
// The colour tints the picture. Data only: the renderer draws it.

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/UnitFloat.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// Horizontal: Left/Right; vertical: Bottom/Top; radial: where the sweep starts (Top = 12 o'clock).
enum class FillOrigin { Left, Right, Bottom, Top };

class Image : public Graphic {
public:
    std::string sprite;  // path under the data folder ("sprites/heart.svg"); empty: solid colour
    // Canvas units; rounds a solid colour (a picture brings its own shape).
    float cornerRadius = 0.0f;
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    UnitFloat fillAmount = 1.0f;  // kept within 0..1
    bool preserveAspect = false;  // fit the picture inside the rectangle instead of stretching it
};

}  // namespace engine
