#pragma once
// An object that follows the pointer across the canvas by itself while the first touch moves or
// the mouse button is held; with a TrailRenderer it leaves a line behind. Stands on its own: no
// part of the pad needs it. Lives on its object and dies with it.

#include "engine/scene/Component.h"

namespace drawing {

class TrailDraw : public engine::Component {
protected:
    void Update() override;
};

}  // namespace drawing
