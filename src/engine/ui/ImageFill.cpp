#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float DEGREES = std::numbers::pi_v<float> / 180.0f;

FillPolygon Box(float x0, float y0, float x1, float y1) {
    FillPolygon p;
    p.points = {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}};
    p.count = 4;
    return p;
}

// Where a ray from the centre at this angle leaves the unit square.
Vec2 EdgePoint(float degrees) {
    // Exact on the axes, where two pieces of a sweep meet: cos and sin of a float pi are off by
    // a hair, which put their shared cut on either side of a pixel's half.
    const float quarters = degrees / 90.0f;
    const bool onAxis = quarters == std::round(quarters);
    // The second modulo brings negative angles into 0..3: -90 degrees is -1 quarter, which becomes
    // 3, straight down.
    const int axis = (static_cast<int>(std::round(quarters)) % 4 + 4) % 4;
    constexpr Vec2 AXES[4] = {{1.0f, 0.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}, {0.0f, -1.0f}};
    const Vec2 dir =
        onAxis ? AXES[axis] : Vec2{std::cos(degrees * DEGREES), std::sin(degrees * DEGREES)};
    // Stretches the direction until its larger component reaches half the side: 0 degrees ends at
    // (1, 0.5), 45 degrees at the corner (1, 1).
    const float t = 0.5f / std::max(std::fabs(dir.x), std::fabs(dir.y));
    return Vec2{0.5f, 0.5f} + dir * t;
}

float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right:
            return 0.0f;
        case FillOrigin::Top:
            return 90.0f;
        case FillOrigin::Left:
            return 180.0f;
        case FillOrigin::Bottom:
            return 270.0f;
    }
    return 90.0f;
}

// One wedge of at most 90 degrees from `from` turning by `span` (negative: clockwise).
FillPolygon Wedge(float from, float span) {
    FillPolygon p;
    p.points[p.count++] = {0.5f, 0.5f};
    p.points[p.count++] = EdgePoint(from);
    const float dir = span < 0.0f ? -1.0f : 1.0f;
    for (float corner = 45.0f; corner < 360.0f; corner += 90.0f) {
        const float ahead = std::fmod((corner - from) * dir + 720.0f, 360.0f);
        if (ahead > 1e-4f && ahead < std::fabs(span) - 1e-4f)
            p.points[p.count++] = EdgePoint(corner);
    }
    p.points[p.count++] = EdgePoint(from + span);
    if (dir < 0.0f) std::reverse(p.points.data() + 1, p.points.data() + p.count);
    return p;
}
}  // namespace

FillRegion ComputeFillRegion(FillMethod method, FillOrigin origin, bool clockwise, float amount) {
    FillRegion region;
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (method == FillMethod::None || amount >= 1.0f) {
        region.polygons[0] = Box(0, 0, 1, 1);
        region.count = 1;
        region.whole = true;
        return region;
    }
    if (amount <= 0.0f) return region;
    switch (method) {
        case FillMethod::Horizontal:
            region.polygons[0] =
                origin == FillOrigin::Right ? Box(1 - amount, 0, 1, 1) : Box(0, 0, amount, 1);
            region.count = 1;
            break;
        case FillMethod::Vertical:
            region.polygons[0] =
                origin == FillOrigin::Top ? Box(0, 1 - amount, 1, 1) : Box(0, 0, 1, amount);
            region.count = 1;
            break;
        case FillMethod::Radial360: {
            const float sweep = amount * 360.0f;
            const float dir = clockwise ? -1.0f : 1.0f;
            float done = 0.0f;
            while (done < sweep && region.count < region.polygons.size()) {
                const float span = std::min(90.0f, sweep - done);
                region.polygons[region.count++] =
                    Wedge(StartAngle(origin) + dir * done, dir * span);
                done += span;
            }
            break;
        }
        case FillMethod::None:
            break;
    }
    return region;
}

}  // namespace engine
