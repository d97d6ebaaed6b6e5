/*
 * Collects a frame's polygons in two parallel forms over one vertex buffer: batches, which Submit
 * hands to SDL, and single polygons, which ChangedArea compares with another list. AddPolygon
 * keeps both in step as it appends, so drawing order is the order of the calls. Comparing single
 * polygons rather than batches lets a small change give a small rectangle even when a batch holds
 * much of the picture.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

// Polygons are compared byte for byte: a vertex may hold no padding.
static_assert(sizeof(SDL_Vertex) == 2 * sizeof(SDL_FPoint) + sizeof(SDL_Color));

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    polygons.clear();
}

void DrawList::AddPolygon(SDL_Texture* texture, bool opaque, const SDL_Vertex* corners, int count) {
    if (count < 3) return;
    const SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    // Only the last batch can be extended: joining an earlier one with the same texture would draw
    // this polygon beneath those added in between.
    if (batches.empty() || batches.back().texture != texture || batches.back().blend != blend) {
        batches.push_back({texture, blend, static_cast<int>(vertices.size()), 0,
                           static_cast<int>(indices.size()), 0});
    }
    polygons.push_back({texture, blend, static_cast<int>(vertices.size()), count});
    Batch& batch = batches.back();
    // Taken before the count grows, because indices are relative to the batch's first vertex. Four
    // corners on a batch already holding 10 vertices give the triangles 10, 11, 12 and 10, 12, 13.
    const int base = batch.vertexCount;
    vertices.insert(vertices.end(), corners, corners + count);
    for (int i = 1; i + 1 < count; ++i) {
        indices.push_back(base);
        indices.push_back(base + i);
        indices.push_back(base + i + 1);
    }
    batch.vertexCount += count;
    batch.indexCount += 3 * (count - 2);
}

void DrawList::Submit(SDL_Renderer* renderer) const {
    for (const Batch& b : batches) {
        // SDL takes the blend mode from the texture when there is one, and from the renderer's
        // draw state for plain geometry.
        if (b.texture) {
            SDL_SetTextureBlendMode(b.texture, b.blend);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, b.blend);
        }
        SDL_RenderGeometry(renderer, b.texture, vertices.data() + b.firstVertex, b.vertexCount,
                           indices.data() + b.firstIndex, b.indexCount);
    }
}

// Vertex positions differ between the lists when something earlier was added or removed, so the
// bytes are compared and not the offsets.
bool DrawList::SamePolygon(const Polygon& mine, const DrawList& other,
                           const Polygon& theirs) const {
    return mine.texture == theirs.texture && mine.blend == theirs.blend &&
           mine.count == theirs.count &&
           std::memcmp(vertices.data() + mine.firstVertex,
                       other.vertices.data() + theirs.firstVertex,
                       static_cast<std::size_t>(mine.count) * sizeof(SDL_Vertex)) == 0;
}

void DrawList::Include(const Polygon& polygon, SDL_FRect& area) const {
    for (int i = polygon.firstVertex; i < polygon.firstVertex + polygon.count; ++i) {
        const SDL_FPoint p = vertices[static_cast<std::size_t>(i)].position;
        area.x = std::min(area.x, p.x);
        area.y = std::min(area.y, p.y);
        area.w = std::max(area.w, p.x);  // the far corner until the end
        area.h = std::max(area.h, p.y);
    }
}

SDL_Rect DrawList::ChangedArea(const DrawList& before) const {
    const std::vector<Polygon>& mine = polygons;
    const std::vector<Polygon>& theirs = before.polygons;
    // What both lists start and end with is drawn alike; only the middles can differ.
    std::size_t first = 0;
    while (first < mine.size() && first < theirs.size() &&
           SamePolygon(mine[first], before, theirs[first]))
        ++first;
    std::size_t mineEnd = mine.size(), theirsEnd = theirs.size();
    // Stopping at first keeps a polygon from being matched from both ends. With A, A now and A
    // before, the first A matches at the front and the second remains as the change.
    while (mineEnd > first && theirsEnd > first &&
           SamePolygon(mine[mineEnd - 1], before, theirs[theirsEnd - 1])) {
        --mineEnd;
        --theirsEnd;
    }
    constexpr float FAR = 1e9f;
    SDL_FRect area{FAR, FAR, -FAR, -FAR};
    if (mineEnd - first == theirsEnd - first) {
        // The same number of polygons in between: those that moved or changed, in both places.
        for (std::size_t i = first; i < mineEnd; ++i) {
            if (SamePolygon(mine[i], before, theirs[i])) continue;
            Include(mine[i], area);
            // The old place counts as well, since what lay there has to be painted over.
            before.Include(theirs[i], area);
        }
    } else {
        for (std::size_t i = first; i < mineEnd; ++i) Include(mine[i], area);
        // With different counts the middles cannot be paired by index, so all of both is included.
        for (std::size_t i = first; i < theirsEnd; ++i) before.Include(theirs[i], area);
    }
    // The box starts inside out and stays so when nothing was included, which means the lists draw
    // alike.
    if (area.x > area.w || area.y > area.h) return {0, 0, 0, 0};
    // A pixel beyond on every side, for edges blended with their neighbours.
    const int left = static_cast<int>(std::floor(area.x)) - 1;
    const int top = static_cast<int>(std::floor(area.y)) - 1;
    const int right = static_cast<int>(std::ceil(area.w)) + 1;
    const int bottom = static_cast<int>(std::ceil(area.h)) + 1;
    // The bounds become a position and a size: y from 10.2 to 20.5 gives top 9, bottom 22 and
    // height 13.
    return {left, top, right - left, bottom - top};
}

void DrawList::Swap(DrawList& other) noexcept {
    vertices.swap(other.vertices);
    indices.swap(other.indices);
    batches.swap(other.batches);
    polygons.swap(other.polygons);
}

}  // namespace engine
