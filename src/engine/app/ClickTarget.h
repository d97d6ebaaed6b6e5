#pragma once
// Where a scripted or test click on an object lands, and why it cannot land there.

#include <string>
#include <string_view>

#include "engine/math/Vec2.h"

namespace engine {

class GameObject;
class Runtime;

struct ClickTarget {
    Vec2 canvasPoint{};  // the centre of the object
    std::string error;   // empty when the object can be clicked there
};

// The object at `path` must exist, be active and be the topmost pointer catcher at its centre
// (itself or one of its children).
ClickTarget FindClickTarget(Runtime& runtime, std::string_view path);
// The same for an object in hand (pooled copies share one path).
ClickTarget FindClickTarget(Runtime& runtime, const GameObject& object);
// A key standing for a tap: when the object can be clicked, queues a press and release at its
// centre for the next frame, so it answers exactly as a tap would; false when it cannot.
bool QueueClick(Runtime& runtime, const GameObject& object);

}  // namespace engine
