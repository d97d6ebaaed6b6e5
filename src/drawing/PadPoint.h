#pragma once
// Where a point of the canvas lies for a centre-anchored child of `parent`: the anchored position
// that puts the child there. The pad's plane is the canvas itself, so this stands for casting a
// ray from the camera onto the drawing plane, and always meets it.

#include "engine/math/Vec2.h"

namespace engine {
class GameObject;
}

namespace drawing {

engine::Vec2 AnchoredPositionAt(const engine::GameObject& parent, engine::Vec2 canvasPoint);

}  // namespace drawing
