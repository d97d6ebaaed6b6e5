#pragma once
// An opacity for an object and everything under it, multiplied into the alpha of each graphic
// drawn there (a label keeps its own alpha too). At 0 the object and its children are neither
// drawn nor hit by presses. Optional; lives on the object it fades and dies with it.

#include "engine/scene/Component.h"

namespace engine {

class AlphaGroup : public Component {
public:
    float alpha = 1.0f;  // 0..1
};

}  // namespace engine
