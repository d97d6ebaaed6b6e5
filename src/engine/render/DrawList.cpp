#include "engine/render/DrawList.h"

#include <cstring>

namespace engine {

// Lists are compared byte for byte: neither type may hold padding.
static_assert(sizeof(SDL_Vertex) == 2 * sizeof(SDL_FPoint) + sizeof(SDL_Color));

namespace {
template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}
}  // namespace

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void DrawList::AddPolygon(SDL_Texture* texture, bool opaque, const SDL_Vertex* corners, int count) {
    if (count < 3) return;
    const SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (batches.empty() || batches.back().texture != texture || batches.back().blend != blend) {
        batches.push_back({texture, blend, static_cast<int>(vertices.size()), 0,
                           static_cast<int>(indices.size()), 0});
    }
    Batch& batch = batches.back();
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
        if (b.texture) {
            SDL_SetTextureBlendMode(b.texture, b.blend);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, b.blend);
        }
        SDL_RenderGeometry(renderer, b.texture, vertices.data() + b.firstVertex, b.vertexCount,
                           indices.data() + b.firstIndex, b.indexCount);
    }
}

bool DrawList::SameAs(const DrawList& other) const {
    if (batches.size() != other.batches.size()) return false;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const Batch& a = batches[i];
        const Batch& b = other.batches[i];
        if (a.texture != b.texture || a.blend != b.blend || a.vertexCount != b.vertexCount ||
            a.indexCount != b.indexCount)
            return false;
    }
    return SameBytes(vertices, other.vertices) && SameBytes(indices, other.indices);
}

void DrawList::Swap(DrawList& other) noexcept {
    vertices.swap(other.vertices);
    indices.swap(other.indices);
    batches.swap(other.batches);
}

}  // namespace engine
