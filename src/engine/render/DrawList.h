#pragma once
// One frame's drawing as SDL geometry: vertices in output pixels, triangles, and batches of
// triangles that share a texture (nullptr: plain colour) and blending, in drawing order. Comparing
// two lists tells whether a frame would look the same as the last one. Owned by the renderer; its
// buffers keep their capacity from frame to frame.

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

    bool SameAs(const DrawList& other) const;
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

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;  // relative to their batch's first vertex
    std::vector<Batch> batches;
};

}  // namespace engine
