#pragma once
// A two-colour gradient laid over the Image of the same object: the image's colour is multiplied
// by a blend running from color1 to color2 along `angle`. Data only: the renderer applies it.

#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

namespace engine {

class Gradient : public Component {
public:
    Color color1{};
    Color color2{};
    // Direction from color1 to color2, degrees counter-clockwise from +x: -90 runs from the top
    // (color1) down to the bottom (color2); 0 from left to right.
    float angle = -90.0f;
};

}  // namespace engine
