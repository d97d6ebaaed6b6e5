#pragma once
// Marks an object whose children's trails (TrailRenderer) are drawn together as one picture the
// size of the screen: a frame draws only what the trails gained since the last one, so a pad full
// of strokes costs one textured rectangle. Other children are drawn as usual, above the trails.
// Lives on its object and dies with it.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {

class TrailCanvas : public Component {
public:
    TrailCanvas();
    // Unique for the run, so the renderer never mistakes a new canvas for an old one.
    std::uint64_t serial() const { return id; }

private:
    std::uint64_t id;
};

}  // namespace engine
