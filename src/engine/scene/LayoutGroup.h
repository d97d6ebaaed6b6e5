#pragma once
// A component that places the children of its object in the object's rectangle. Its object
// keeps it on a list when it is added, and the frame's layout step calls it with the rectangle's
// size as it stands, parents before children; the step walks only down to such components.

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace engine {

class LayoutGroup : public Component {
public:
    virtual void ApplyLayoutIn(Vec2 size) = 0;
};

}  // namespace engine
