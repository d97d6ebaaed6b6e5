#pragma once
// A picture or a solid colour filling its rectangle, optionally with rounded corners and a
// partial fill (horizontal, vertical or radial over 360 degrees) for bars and count-down disks.

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// Horizontal: Left/Right; vertical: Bottom/Top; radial: where the sweep starts (Top = 12 o'clock).
enum class FillOrigin { Left, Right, Bottom, Top };

class Image : public Graphic {
public:
    std::string sprite;            // path under the data folder ("sprites/heart.svg"); empty: solid colour
    float cornerRadius = 0.0f;     // canvas units
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    float fillAmount = 1.0f;       // 0..1
    bool preserveAspect = false;
};

}  // namespace engine
