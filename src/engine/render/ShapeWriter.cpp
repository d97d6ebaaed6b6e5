#include "engine/render/ShapeWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/ui/Gradient.h"

namespace engine {
namespace {
constexpr int MAX_POINTS = 16;

using Polygon = std::array<Vec2, MAX_POINTS>;

float Cross(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Keeps the part of `poly` on the left of the edge a→b (Sutherland–Hodgman, one edge).
int ClipByEdge(const Polygon& poly, int count, Vec2 a, Vec2 b, Polygon& out) {
    int n = 0;
    for (int i = 0; i < count && n < MAX_POINTS - 1; ++i) {
        const Vec2 p = poly[static_cast<std::size_t>(i)];
        const Vec2 q = poly[static_cast<std::size_t>((i + 1) % count)];
        const float dp = Cross(a, b, p);
        const float dq = Cross(a, b, q);
        if (dp >= 0.0f) out[static_cast<std::size_t>(n++)] = p;
        if ((dp >= 0.0f) != (dq >= 0.0f)) out[static_cast<std::size_t>(n++)] = Lerp(p, q, dp / (dp - dq));
    }
    return n;
}

bool IsAxisAligned(const Affine2D& m) { return std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f; }

std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b + 127) / 255);
}

Color VertexColor(const Paint& paint, Vec2 p) {
    if (!paint.gradient) return paint.color;
    const float radians = paint.gradient->angle * std::numbers::pi_v<float> / 180.0f;
    const Vec2 dir{std::cos(radians), std::sin(radians)};
    // Project the corners of the area on the direction: the first colour sits at the lowest.
    const Rect& a = paint.area;
    const float corners[4] = {a.x * dir.x + a.y * dir.y, (a.x + a.width) * dir.x + a.y * dir.y,
                              a.x * dir.x + (a.y + a.height) * dir.y,
                              (a.x + a.width) * dir.x + (a.y + a.height) * dir.y};
    const float lo = *std::min_element(corners, corners + 4);
    const float hi = *std::max_element(corners, corners + 4);
    const float t = hi > lo ? std::clamp((p.x * dir.x + p.y * dir.y - lo) / (hi - lo), 0.0f, 1.0f) : 0.0f;
    const Color shade = Color::Lerp(paint.gradient->color1, paint.gradient->color2, t);
    return {Multiply(paint.color.r, shade.r), Multiply(paint.color.g, shade.g), Multiply(paint.color.b, shade.b),
            Multiply(paint.color.a, shade.a)};
}
}  // namespace

const FillRegion& WholeFill() {
    static const FillRegion whole = ComputeFillRegion(FillMethod::None, FillOrigin::Left, true, 1.0f);
    return whole;
}

void ShapeWriter::Emit(const Affine2D& toPixels, const Vec2* points, int count, Vec2 min, Vec2 max,
                       const TextureRegion& region, const Paint& paint, bool snap) {
    std::array<SDL_Vertex, MAX_POINTS> vertices;
    const Vec2 size = max - min;
    for (int i = 0; i < count; ++i) {
        const Vec2 p = points[i];
        Vec2 pixel = toPixels.Apply(p);
        if (snap) pixel = {std::round(pixel.x), std::round(pixel.y)};
        const Color c = VertexColor(paint, p);
        const float fu = (p.x - min.x) / size.x;
        const float fv = (max.y - p.y) / size.y;
        vertices[static_cast<std::size_t>(i)] = {{pixel.x, pixel.y},
                                                 {c.r, c.g, c.b, c.a},
                                                 {region.u0 + fu * (region.u1 - region.u0),
                                                  region.v0 + fv * (region.v1 - region.v0)}};
    }
    out.AddPolygon(region.texture, vertices.data(), count);
}

void ShapeWriter::AddRect(const Affine2D& toPixels, Vec2 min, Vec2 max, const TextureRegion& region,
                          const Paint& paint, const FillRegion& fill, const Rect& fillArea) {
    if (!(max.x > min.x && max.y > min.y)) return;
    const Polygon corners{min, Vec2{max.x, min.y}, max, Vec2{min.x, max.y}};
    if (fill.whole) {
        Emit(toPixels, corners.data(), 4, min, max, region, paint, IsAxisAligned(toPixels));
        return;
    }
    for (int k = 0; k < fill.count; ++k) {
        const FillPolygon& piece = fill.polygons[static_cast<std::size_t>(k)];
        Polygon poly = corners;
        Polygon next;
        int count = 4;
        for (int e = 0; e < piece.count && count >= 3; ++e) {
            const Vec2 a = fillArea.Min() + piece.points[static_cast<std::size_t>(e)] * fillArea.Size();
            const Vec2 b = fillArea.Min() + piece.points[static_cast<std::size_t>((e + 1) % piece.count)] * fillArea.Size();
            count = ClipByEdge(poly, count, a, b, next);
            poly = next;
        }
        if (count >= 3) Emit(toPixels, poly.data(), count, min, max, region, paint, false);
    }
}

}  // namespace engine

