#pragma once
// One frame's drawing as SDL geometry: vertices in output pixels, triangles, and batches of
// triangles that share a texture (nullptr: plain colour) and blending, in drawing order. Comparing
// two lists tells whether a frame would look the same as the last one, and if not, which part of
// the picture can differ. Owned by the renderer; its buffers keep their capacity from frame to
// frame.

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "engine/render/ChangedAreas.h"

namespace engine {

class DrawList {
public:
    void Clear();
    // A convex polygon, corners in order (either winding), fanned from its first corner. An opaque
    // polygon replaces what lies under it, which costs less than blending it.
    void AddPolygon(SDL_Texture* texture, bool opaque, const SDL_Vertex* corners,
                    std::size_t count);
    // `software`: the renderer is SDL's software one, which fills an upright rectangle of one
    // colour several times faster as a rectangle than as the two triangles it is.
    void Submit(SDL_Renderer* renderer, bool software = false) const;

    // Adds to `areas` the places outside which drawing this list gives the same picture as
    // drawing `before` (none when the whole picture is the same): the polygons of both lists left
    // over by a matching of equal polygons in the same drawing order, each where it lies.
    void AddChangedAreas(const DrawList& before, ChangedAreas& areas) const;
    // Adds the box around every polygon of the list.
    void AddBounds(ChangedAreas& areas) const;
    void Swap(DrawList& other) noexcept;
    std::size_t batchCount() const { return batches.size(); }
    std::size_t vertexCount() const { return vertices.size(); }

private:
    struct Batch {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        int firstVertex;
        int vertexCount;
        int firstIndex;
        int indexCount;
    };

    struct Polygon {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        std::size_t firstVertex;
        std::size_t count;
    };
    // Draws the batch's polygons [first, end) of plain colour, filling rectangles as such.
    void SubmitPlain(SDL_Renderer* renderer, const Batch& batch, std::size_t first,
                     std::size_t end) const;
    bool SamePolygon(const Polygon& mine, const DrawList& other, const Polygon& theirs) const;
    void AddPolygonBox(const Polygon& polygon, ChangedAreas& areas) const;

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;  // relative to their batch's first vertex
    std::vector<Batch> batches;
    std::vector<Polygon> polygons;
};

}  // namespace engine
