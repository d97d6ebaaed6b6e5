/*
 * Turns a rectangle in an object's own space into convex polygons in output pixels and appends
 * them to the draw list. AddRect sends an uncut rectangle out as one quadrilateral and clips a cut
 * one against the convex pieces of its fill; for a software renderer, an upright cut that is more
 * than a single box goes to AddRows instead. These paths all end in Emit, which takes two parallel
 * point arrays: pixels for position, local points for colours and texture coordinates. The arrays
 * must match point for point. That split lets pixels be rounded without disturbing the shading.
 */
#include "engine/render/ShapeWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/ui/Gradient.h"

namespace engine {
namespace {
// Cutting a convex polygon by one line adds at most one corner, so a rectangle cut by a piece of n
// edges needs room for 4 + n.
constexpr std::size_t MAX_POINTS = 16;

using Polygon = std::array<Vec2, MAX_POINTS>;

// Positive when p lies left of a→b with y up, zero on the line, and growing with the distance from
// it. For a (0, 0), b (1, 0) and p (0, 2) it is 2.
float Cross(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Keeps the part of `poly` on the left of the edge a→b (Sutherland–Hodgman, one edge).
std::size_t ClipByEdge(const Polygon& poly, std::size_t count, Vec2 a, Vec2 b, Polygon& out) {
    std::size_t n = 0;
    // One pass can write two points, so the loop goes on only while two places are free.
    for (std::size_t i = 0; i < count && n < MAX_POINTS - 1; ++i) {
        const Vec2 p = poly[i];
        const Vec2 q = poly[(i + 1) % count];
        const float dp = Cross(a, b, p);
        const float dq = Cross(a, b, q);
        if (dp >= 0.0f) out[n++] = p;
        // The signs differ here, so the divisor cannot be zero. With dp = 3 and dq = -1 the cut
        // lies at 3 / 4 of the way from p to q.
        if ((dp >= 0.0f) != (dq >= 0.0f)) out[n++] = Lerp(p, q, dp / (dp - dq));
    }
    return n;
}

// Clipping repeats a corner where the cut runs through it; a box must stay four corners long.
std::size_t WithoutRepeats(Polygon& poly, std::size_t count) {
    // In the object's units, as the polygon is not yet mapped to pixels.
    constexpr float SAME = 1e-4f;
    const auto same = [](Vec2 a, Vec2 b) {
        return std::fabs(a.x - b.x) < SAME && std::fabs(a.y - b.y) < SAME;
    };
    std::size_t n = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 p = poly[i];
        if (n > 0 && same(p, poly[n - 1])) continue;
        // Compacts in place: n never passes i, so no point is overwritten before it is read.
        poly[n++] = p;
    }
    while (n > 1 && same(poly[0], poly[n - 1])) --n;
    return n;
}

// Only the off-diagonal terms count, so mirrored axes pass, as in the canvas mapping with its y
// flip. A quarter turn does not pass.
bool IsAxisAligned(const Affine2D& m) {
    return std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f;
}

// Puts an upright rectangle's corners on whole pixels. A whole texture shown at about its own
// size (a text, a picture rasterised for its rectangle) gets exactly its own size: sharp, and a
// plain copy for a software renderer instead of a scaled blend.
void SnapToPixels(Vec2* corners, std::size_t count, const TextureRegion& region) {
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (std::size_t i = 1; i < count; ++i) {
        x0 = std::min(x0, corners[i].x);
        x1 = std::max(x1, corners[i].x);
        y0 = std::min(y0, corners[i].y);
        y1 = std::max(y1, corners[i].y);
    }
    const bool wholeTexture = region.texture && region.u0 == 0.0f && region.v0 == 0.0f &&
                              region.u1 == 1.0f && region.v1 == 1.0f && region.width > 0 &&
                              region.height > 0;
    const auto w = static_cast<float>(region.width);
    const auto h = static_cast<float>(region.height);
    float nx0 = std::round(x0), nx1 = std::round(x1), ny0 = std::round(y0), ny1 = std::round(y1);
    // Centres the texture's own size on the rectangle. From x = 10.3 to 110.9 with a texture 100
    // wide, plain rounding would give 10 to 111, one pixel too wide; this gives 11 to 111. Both
    // sides must be within the tolerance, or neither is adjusted.
    if (wholeTexture && std::fabs(x1 - x0 - w) <= 1.5f && std::fabs(y1 - y0 - h) <= 1.5f) {
        nx0 = std::round((x0 + x1 - w) * 0.5f);
        nx1 = nx0 + w;
        ny0 = std::round((y0 + y1 - h) * 0.5f);
        ny1 = ny0 + h;
    }
    for (std::size_t i = 0; i < count; ++i) {
        // Picks the side by position and not by index, so mirrored corners keep their order and
        // still match their local points.
        corners[i].x = corners[i].x - x0 < x1 - corners[i].x ? nx0 : nx1;
        corners[i].y = corners[i].y - y0 < y1 - corners[i].y ? ny0 : ny1;
    }
}

// Orders a quadrilateral's corners clockwise on screen from the top-left one. SDL's software
// renderer blits an upright textured rectangle given in that order; in any other it draws two
// triangles, several times slower.
void StartAtTopLeft(std::array<Vec2, MAX_POINTS>& pixels, std::array<Vec2, MAX_POINTS>& local) {
    std::size_t first = 0;
    for (std::size_t i = 1; i < 4; ++i) {
        const Vec2 p = pixels[i];
        const Vec2 best = pixels[first];
        if (p.y < best.y || (p.y == best.y && p.x < best.x)) first = i;
    }
    // The two neighbours of the first corner tell which way the array runs.
    const Vec2 a = pixels[first];
    const Vec2 b = pixels[(first + 1) % 4];
    const Vec2 c = pixels[(first + 3) % 4];
    // Screen y points down: clockwise on screen turns the cross product positive.
    const bool clockwise = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0.0f;
    const std::array<Vec2, MAX_POINTS> p = pixels, l = local;
    for (std::size_t i = 0; i < 4; ++i) {
        // Walks backwards when the corners run the other way. Under the y flip, corners given from
        // the bottom left have the top left at index 3 and are taken as 3, 2, 1, 0. The local
        // points move along, or texture and colours would land on the wrong corners.
        const std::size_t from = clockwise ? (first + i) % 4 : (first + 4 - i) % 4;
        pixels[i] = p[from];
        local[i] = l[from];
    }
}

Vec2 ToArea(Vec2 unit, const Rect& area) {
    return area.Min() + unit * area.Size();
}

// Such a fill leaves one upright box with no inner edges, so AddRect can clip it even for a
// software renderer.
bool IsSingleBox(const FillRegion& fill) {
    if (fill.count != 1 || fill.polygons[0].count != 4) return false;
    const auto& p = fill.polygons[0].points;
    return (p[0].x == p[1].x || p[0].y == p[1].y) && (p[1].x == p[2].x || p[1].y == p[2].y);
}

// The x range where the horizontal line at y (object space) crosses a convex piece of a fill.
bool CrossRow(const FillPolygon& piece, const Rect& area, float y, float& from, float& to) {
    bool crossed = false;
    for (std::size_t e = 0; e < piece.count; ++e) {
        const Vec2 a = ToArea(piece.points[e], area);
        const Vec2 b = ToArea(piece.points[(e + 1) % piece.count], area);
        // Skips edges with both ends on the same side. That includes horizontal ones, which would
        // divide by zero below.
        if ((a.y <= y) == (b.y <= y)) continue;
        // An edge from (0, 0) to (10, 20) meets y = 5 at x = 2.5.
        const float x = a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x);
        from = crossed ? std::min(from, x) : x;
        to = crossed ? std::max(to, x) : x;
        crossed = true;
    }
    return crossed;
}

// Multiplies two channels as fractions of 255, rounding to the nearest: 255 leaves the other value
// unchanged, and 200 by 100 gives 78.
std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b + 127) / 255);
}

// The gradient is evaluated at this one point; inside a polygon the colours are blended from its
// vertices.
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
    // At angle 0 the range is the area's left to right edge, so a point halfway across gets 0.5.
    // An area without extent along the direction takes the first colour.
    const float t =
        hi > lo ? std::clamp((p.x * dir.x + p.y * dir.y - lo) / (hi - lo), 0.0f, 1.0f) : 0.0f;
    const Color shade = Color::Lerp(paint.gradient->color1, paint.gradient->color2, t);
    return {Multiply(paint.color.r, shade.r), Multiply(paint.color.g, shade.g),
            Multiply(paint.color.b, shade.b), Multiply(paint.color.a, shade.a)};
}
}  // namespace

// Built on the first call and shared by later ones, so the reference stays valid.
const FillRegion& WholeFill() {
    static const FillRegion whole =
        ComputeFillRegion(FillMethod::None, FillOrigin::Left, true, 1.0f);
    return whole;
}

// Needs count within MAX_POINTS, as the points are copied into fixed arrays, and max above min on
// both axes, as it divides by their difference.
void ShapeWriter::Emit(const Vec2* pixelsIn, const Vec2* localIn, std::size_t count, Vec2 min,
                       Vec2 max, const TextureRegion& region, const Paint& paint,
                       float texelShift) {
    std::array<Vec2, MAX_POINTS> pixels;
    std::array<Vec2, MAX_POINTS> local;
    std::copy(pixelsIn, pixelsIn + count, pixels.begin());
    std::copy(localIn, localIn + count, local.begin());
    if (count == 4) StartAtTopLeft(pixels, local);

    std::array<SDL_Vertex, MAX_POINTS> vertices;
    const Vec2 size = max - min;
    // One vertex below full alpha makes the whole polygon count as not opaque.
    bool opaque = !region.texture || region.opaque;
    const float shiftU = region.width > 0 ? texelShift / static_cast<float>(region.width) : 0.0f;
    const float shiftV = region.height > 0 ? texelShift / static_cast<float>(region.height) : 0.0f;
    // The shift must not push a coordinate past the region's far edge. Taking the larger end also
    // covers a region whose u or v runs backwards.
    const float lastU = std::max(region.u0, region.u1);
    const float lastV = std::max(region.v0, region.v1);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 p = local[i];
        const Vec2 pixel = pixels[i];
        const Color c = VertexColor(paint, p);
        opaque = opaque && c.a == 255;
        const float fu = (p.x - min.x) / size.x;
        // Measured down from max.y, because local y points up while v0 belongs to the top edge.
        const float fv = (max.y - p.y) / size.y;
        vertices[i] = {{pixel.x, pixel.y},
                       {c.r, c.g, c.b, c.a},
                       {std::min(region.u0 + fu * (region.u1 - region.u0) + shiftU, lastU),
                        std::min(region.v0 + fv * (region.v1 - region.v0) + shiftV, lastV)}};
    }
    out.AddPolygon(region.texture, opaque, vertices.data(), count);
}

void ShapeWriter::AddRect(const Affine2D& toPixels, Vec2 min, Vec2 max, const TextureRegion& region,
                          const Paint& paint, const FillRegion& fill, const Rect& fillArea) {
    // Written as a negation so that NaN corners are turned away along with empty rectangles.
    if (!(max.x > min.x && max.y > min.y)) return;
    const Polygon corners{min, Vec2{max.x, min.y}, max, Vec2{min.x, max.y}};
    const bool upright = IsAxisAligned(toPixels);
    if (fill.whole) {
        Polygon pixels;
        for (std::size_t i = 0; i < 4; ++i) pixels[i] = toPixels.Apply(corners[i]);
        if (upright) SnapToPixels(pixels.data(), 4, region);
        Emit(pixels.data(), corners.data(), 4, min, max, region, paint);
        return;
    }
    if (rowsForCuts && upright && !IsSingleBox(fill)) {
        AddRows(toPixels, min, max, region, paint, fill, fillArea);
        return;
    }
    for (std::size_t k = 0; k < fill.count; ++k) {
        const FillPolygon& piece = fill.polygons[k];
        // Each piece cuts the full rectangle afresh; the results together make up the visible
        // part.
        Polygon poly = corners;
        Polygon next;
        std::size_t count = 4;
        // Keeping the left of each edge requires the piece's corners to run counterclockwise with
        // y up.
        for (std::size_t e = 0; e < piece.count && count >= 3; ++e) {
            const Vec2 a = ToArea(piece.points[e], fillArea);
            const Vec2 b = ToArea(piece.points[(e + 1) % piece.count], fillArea);
            count = ClipByEdge(poly, count, a, b, next);
            poly = next;
        }
        count = WithoutRepeats(poly, count);
        // A piece that misses the rectangle or only touches it leaves no area to draw.
        if (count < 3) continue;
        Polygon pixels;
        for (std::size_t i = 0; i < count; ++i) {
            Vec2& p = pixels[i];
            p = toPixels.Apply(poly[i]);
            // Pieces that share an edge round it alike: no gap between them.
            if (upright) p = {std::round(p.x), std::round(p.y)};
        }
        Emit(pixels.data(), poly.data(), count, min, max, region, paint);
    }
}

void ShapeWriter::AddRows(const Affine2D& toPixels, Vec2 min, Vec2 max, const TextureRegion& region,
                          const Paint& paint, const FillRegion& fill, const Rect& fillArea) {
    // The rectangle lands where it would uncut; rows then map linearly between the two spaces.
    Polygon box{toPixels.Apply(min), toPixels.Apply({max.x, min.y}), toPixels.Apply(max),
                toPixels.Apply({min.x, max.y})};
    SnapToPixels(box.data(), 4, region);
    // Snapping keeps the array order, so these are still the images of min and max. Under a y flip
    // pMin.y is the larger one, and the signed ratios below allow for that.
    const Vec2 pMin = box[0];
    const Vec2 pMax = box[2];
    // A box rounded to no pixels has nothing to draw and would make the mappings below divide by
    // zero.
    if (pMin.x == pMax.x || pMin.y == pMax.y) return;
    // With min.x = 0 and max.x = 50 shown on pixels 100 to 200, pixel 150 maps back to 25.
    const auto localX = [&](float px) {
        return min.x + (px - pMin.x) / (pMax.x - pMin.x) * (max.x - min.x);
    };
    const auto localY = [&](float py) {
        return min.y + (py - pMin.y) / (pMax.y - pMin.y) * (max.y - min.y);
    };
    const auto pixelX = [&](float lx) {
        return std::round(pMin.x + (lx - min.x) / (max.x - min.x) * (pMax.x - pMin.x));
    };

    const int top = static_cast<int>(std::min(pMin.y, pMax.y));
    const int bottom = static_cast<int>(std::max(pMin.y, pMax.y));
    for (int row = top; row < bottom; ++row) {
        // The cut is sampled at the middle of the pixel row.
        const float ly = localY(static_cast<float>(row) + 0.5f);
        // Where the row crosses each piece; neighbouring pieces meet and merge into one span.
        std::array<std::pair<float, float>, std::tuple_size_v<decltype(fill.polygons)>> spans;
        std::size_t n = 0;
        for (std::size_t k = 0; k < fill.count; ++k) {
            float from = 0.0f, to = 0.0f;
            if (!CrossRow(fill.polygons[k], fillArea, ly, from, to)) continue;
            // The fill area may reach beyond this rectangle, so the span is held to its sides.
            from = std::max(from, min.x);
            to = std::min(to, max.x);
            if (to > from) spans[n++] = {from, to};
        }
        // Ordered by start, so one pass can merge the spans that touch or overlap.
        std::sort(spans.data(), spans.data() + n);
        for (std::size_t i = 0; i < n;) {
            float from = spans[i].first;
            float to = spans[i].second;
            for (++i; i < n && spans[i].first <= to + 1e-3f; ++i)
                to = std::max(to, spans[i].second);
            // With x mirrored, the start of a span lands right of its end.
            const float x0 = std::min(pixelX(from), pixelX(to));
            const float x1 = std::max(pixelX(from), pixelX(to));
            if (x1 <= x0) continue;
            const auto y0 = static_cast<float>(row);
            const float y1 = y0 + 1.0f;
            const Vec2 pixels[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
            // Taken back from the rounded pixels, so the texture follows the pixels drawn and not
            // the exact line of the cut.
            const Vec2 local[4] = {{localX(x0), localY(y0)},
                                   {localX(x1), localY(y0)},
                                   {localX(x1), localY(y1)},
                                   {localX(x0), localY(y1)}};
            Emit(pixels, local, 4, min, max, region, paint, 0.25f);
        }
    }
}

}  // namespace engine
