#pragma once
// Textures of shapes drawn in code: discs with soft edges, whose quarters round the corners of
// panels. One per pixel radius; owned by the renderer, destroyed when unused for a while.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>

#include "engine/render/CachedTexture.h"

namespace engine {

class ShapeCache {
public:
    ShapeCache(SDL_Renderer* renderer, RenderStats& stats) : renderer(renderer), stats(stats) {}

    // A white disc of this radius in a square texture twice as wide; nullptr on failure.
    const CachedTexture* Disc(int radius, std::uint64_t frame);

    void Evict(std::uint64_t unusedSince);
    void Clear() { discs.clear(); }

private:
    SDL_Renderer* renderer;
    RenderStats& stats;
    std::map<int, std::unique_ptr<CachedTexture>> discs;
};

}  // namespace engine
