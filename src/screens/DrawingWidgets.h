#pragma once
// The drawing pad of the level screen: the pencil button among the level's controls, and the pad
// over the level (its backdrop, the drawing plane and the tools: twelve colours, erase-back,
// erase-all and the way out, which takes the pencil's place).

#include <vector>

#include "engine/scene/GameObject.h"

namespace drawing {
class DrawDisplayer;
}

namespace screens {

// `levelItems`: the level's controls that give way to the pad (the pencil is added to them).
drawing::DrawDisplayer& MakeDrawingPad(engine::GameObject& canvas,
                                       std::vector<engine::RectTransform*> levelItems);

}  // namespace screens
