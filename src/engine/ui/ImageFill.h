#pragma once
// The part of an image that its fill shows, as convex polygons (counter-clockwise) in the image's
// unit square: (0,0) bottom-left, (1,1) top-right. Pure geometry, used by the renderer.

#include <array>
#include <cstddef>

#include "engine/math/Vec2.h"
#include "engine/ui/Image.h"

namespace engine {

struct FillPolygon {
    std::array<Vec2, 6> points{};
    std::size_t count = 0;
};

struct FillRegion {
    // A radial sweep is cut into pieces of at most 90 degrees, each convex.
    std::array<FillPolygon, 5> polygons{};
    std::size_t count = 0;
    bool whole = false;  // the whole square: nothing to cut
};

// Nothing for an amount of 0; the whole square without a fill or for an amount of 1.
// A horizontal fill starts at the right for origin Right, else at the left; a vertical one at
// the top for origin Top, else at the bottom.
FillRegion ComputeFillRegion(FillMethod method, FillOrigin origin, bool clockwise, float amount);

}  // namespace engine
