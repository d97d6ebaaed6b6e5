#pragma once
// A line left along the path its object moves: MoveTo puts the object at a point of its parent
// and extends the line to it. The points are kept in the parent's space, so the line stays where
// it was drawn. Drawn by the TrailCanvas of the parent, round-capped and of even width, in the
// graphic's colour; catches no presses. Lives on the stroke's object and dies with it.

#include <cstdint>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/ui/Graphic.h"

namespace engine {

class TrailRenderer : public Graphic {
public:
    TrailRenderer();

    float width = 12.0f;  // canvas units

    // Moves the object to `anchoredPosition` and draws the line on to it; the first call starts
    // the line. A point equal to the last one adds nothing.
    void MoveTo(Vec2 anchoredPosition);
    const std::vector<Vec2>& points() const { return path; }
    // Unique for the run: tells a trail from one made later at the same address.
    std::uint64_t serial() const { return id; }

private:
    std::vector<Vec2> path;
    std::uint64_t id;
};

}  // namespace engine
