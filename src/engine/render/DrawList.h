#pragma once
// One frame's drawing as SDL geometry: vertices in output pixels, triangles, and batches of
// triangles that share a texture (nullptr: plain colour) and blending, in drawing order. Comparing
// two lists tells whether a frame would look the same as the last one, and if not, which part of
// the picture can differ. Owned by the renderer; its buffers keep their capacity from frame to
// frame.

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace engine {

class DrawList {
public:
    void Clear();
    // A convex polygon, corners in order (either winding), fanned from its first corner. An opaque
    // polygon replaces what lies under it, which costs less than blending it.
    void AddPolygon(SDL_Texture* texture, bool opaque, const SDL_Vertex* corners, int count);
    void Submit(SDL_Renderer* renderer) const;

    // A rectangle of output pixels outside which drawing this list gives the same picture as
    // drawing `before` (empty when the whole picture is the same): it holds every polygon that is
    // not drawn, the same, at the same place in the drawing order of both lists.
    SDL_Rect ChangedArea(const DrawList& before) const;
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
        int firstVertex;
        int count;
    };
    bool SamePolygon(const Polygon& mine, const DrawList& other, const Polygon& theirs) const;
    void Include(const Polygon& polygon, SDL_FRect& area) const;

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;  // relative to their batch's first vertex
    std::vector<Batch> batches;
    std::vector<Polygon> polygons;
};

}  // namespace engine
