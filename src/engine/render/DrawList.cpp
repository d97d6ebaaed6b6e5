#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {

// Polygons are compared byte for byte: a vertex may hold no padding.
static_assert(sizeof(SDL_Vertex) == 2 * sizeof(SDL_FPoint) + sizeof(SDL_Color));

namespace {
// A rectangle of one colour, upright, corners in order on whole pixels (as ShapeWriter puts
// them): the pixels it covers are exactly those of `box`.
bool UprightBox(const SDL_Vertex* v, std::size_t count, SDL_Rect& box) {
    if (count != 4) return false;
    for (int i = 1; i < 4; ++i)
        if (std::memcmp(&v[i].color, &v[0].color, sizeof(SDL_Color)) != 0) return false;
    const SDL_FPoint a = v[0].position, b = v[1].position, c = v[2].position, d = v[3].position;
    const bool upright = (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y) ||
                         (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x);
    if (!upright || a.x == c.x || a.y == c.y) return false;
    for (const float edge : {a.x, a.y, c.x, c.y})
        if (edge != std::floor(edge) || std::fabs(edge) > 1e7f) return false;
    const auto x0 = static_cast<int>(std::min(a.x, c.x)), x1 = static_cast<int>(std::max(a.x, c.x));
    const auto y0 = static_cast<int>(std::min(a.y, c.y)), y1 = static_cast<int>(std::max(a.y, c.y));
    box = {x0, y0, x1 - x0, y1 - y0};
    return true;
}
}  // namespace

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    polygons.clear();
}

void DrawList::AddPolygon(SDL_Texture* texture, bool opaque, const SDL_Vertex* corners,
                          std::size_t count) {
    if (count < 3) return;
    const SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    // SDL counts vertices and indices in int.
    if (batches.empty() || batches.back().texture != texture || batches.back().blend != blend) {
        batches.push_back({texture, blend, static_cast<int>(vertices.size()), 0,
                           static_cast<int>(indices.size()), 0});
    }
    polygons.push_back({texture, blend, vertices.size(), count});
    Batch& batch = batches.back();
    const int base = batch.vertexCount;
    const int sdlCount = static_cast<int>(count);
    vertices.insert(vertices.end(), corners, corners + count);
    for (int i = 1; i + 1 < sdlCount; ++i) {
        indices.push_back(base);
        indices.push_back(base + i);
        indices.push_back(base + i + 1);
    }
    batch.vertexCount += sdlCount;
    batch.indexCount += 3 * (sdlCount - 2);
}

void DrawList::Submit(SDL_Renderer* renderer, bool software) const {
    std::size_t polygon = 0;  // the first of the batch
    for (const Batch& b : batches) {
        const int batchEnd = b.firstVertex + b.vertexCount;
        std::size_t end = polygon;
        while (end < polygons.size() && std::cmp_less(polygons[end].firstVertex, batchEnd)) ++end;
        if (b.texture) {
            SDL_SetTextureBlendMode(b.texture, b.blend);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, b.blend);
        }
        if (software && !b.texture) {
            SubmitPlain(renderer, b, polygon, end);
        } else {
            SDL_RenderGeometry(renderer, b.texture, vertices.data() + b.firstVertex, b.vertexCount,
                               indices.data() + b.firstIndex, b.indexCount);
        }
        polygon = end;
    }
}

void DrawList::SubmitPlain(SDL_Renderer* renderer, const Batch& batch, std::size_t first,
                           std::size_t end) const {
    // Other polygons go as geometry, in runs between the rectangles, in drawing order.
    const SDL_Vertex* batchVertices = vertices.data() + batch.firstVertex;
    int runIndex = batch.firstIndex, runIndices = 0;
    const auto drawRun = [&] {
        if (runIndices > 0)
            SDL_RenderGeometry(renderer, nullptr, batchVertices, batch.vertexCount,
                               indices.data() + runIndex, runIndices);
        runIndex += runIndices;
        runIndices = 0;
    };
    for (std::size_t i = first; i < end; ++i) {
        const Polygon& p = polygons[i];
        SDL_Rect box{};
        // SDL counts indices in int; a polygon has a handful of corners.
        const int polygonIndices = 3 * (static_cast<int>(p.count) - 2);
        if (!UprightBox(vertices.data() + p.firstVertex, p.count, box)) {
            runIndices += polygonIndices;
            continue;
        }
        drawRun();
        runIndex += polygonIndices;
        const SDL_Color c = vertices[p.firstVertex].color;
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer, &box);
    }
    drawRun();
}

bool DrawList::SamePolygon(const Polygon& mine, const DrawList& other,
                           const Polygon& theirs) const {
    return mine.texture == theirs.texture && mine.blend == theirs.blend &&
           mine.count == theirs.count &&
           std::memcmp(vertices.data() + mine.firstVertex,
                       other.vertices.data() + theirs.firstVertex,
                       mine.count * sizeof(SDL_Vertex)) == 0;
}

void DrawList::AddPolygonBox(const Polygon& polygon, ChangedAreas& areas) const {
    const SDL_FPoint first = vertices[polygon.firstVertex].position;
    float left = first.x, top = first.y, right = first.x, bottom = first.y;
    for (std::size_t i = polygon.firstVertex + 1; i < polygon.firstVertex + polygon.count; ++i) {
        const SDL_FPoint p = vertices[i].position;
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    areas.Add(left, top, right, bottom);
}

void DrawList::AddBounds(ChangedAreas& areas) const {
    for (const Polygon& polygon : polygons) AddPolygonBox(polygon, areas);
}

void DrawList::AddChangedAreas(const DrawList& before, ChangedAreas& areas) const {
    const std::vector<Polygon>& mine = polygons;
    const std::vector<Polygon>& theirs = before.polygons;
    const auto same = [&](std::size_t i, std::size_t j) {
        return SamePolygon(mine[i], before, theirs[j]);
    };
    // What both lists end with is drawn alike (the walk below finds what they start with).
    std::size_t mineEnd = mine.size(), theirsEnd = theirs.size();
    while (mineEnd > 0 && theirsEnd > 0 && same(mineEnd - 1, theirsEnd - 1)) {
        --mineEnd;
        --theirsEnd;
    }
    // Equal polygons are matched in order; after a difference the walk picks up again at the
    // nearest equal pair ahead: a run of polygons that changed in place (a timer turning), added
    // to this list (a stroke growing) or gone from it. Past LOOKAHEAD it steps over one polygon
    // of each list, which stays correct, only larger.
    constexpr std::size_t LOOKAHEAD = 16;
    std::size_t i = 0, j = 0;
    const auto skip = [&](std::size_t inMine, std::size_t inTheirs) {
        for (; inMine > 0; --inMine) AddPolygonBox(mine[i++], areas);
        for (; inTheirs > 0; --inTheirs) before.AddPolygonBox(theirs[j++], areas);
    };
    while (i < mineEnd && j < theirsEnd) {
        if (same(i, j)) {
            ++i;
            ++j;
            continue;
        }
        bool resynced = false;
        for (std::size_t d = 1; d <= LOOKAHEAD && !resynced; ++d) {
            resynced = true;
            if (i + d < mineEnd && j + d < theirsEnd && same(i + d, j + d))
                skip(d, d);
            else if (i + d < mineEnd && same(i + d, j))
                skip(d, 0);
            else if (j + d < theirsEnd && same(i, j + d))
                skip(0, d);
            else
                resynced = false;
        }
        if (!resynced) skip(1, 1);
    }
    skip(mineEnd - i, theirsEnd - j);
}

void DrawList::Swap(DrawList& other) noexcept {
    vertices.swap(other.vertices);
    indices.swap(other.indices);
    batches.swap(other.batches);
    polygons.swap(other.polygons);
}

}  // namespace engine
