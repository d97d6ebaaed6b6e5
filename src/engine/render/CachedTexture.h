#pragma once
// A texture the renderer made (a rasterised picture, a text, a shape), owned by the cache that
// made it and destroyed when no frame has used it for a while.

#include <SDL.h>

#include <cstdint>

namespace engine {

struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;  // the renderer's frame number

    CachedTexture() = default;
    CachedTexture(const CachedTexture&) = delete;
    CachedTexture& operator=(const CachedTexture&) = delete;
    ~CachedTexture() {
        if (texture) SDL_DestroyTexture(texture);
    }
};

// Counts kept by the renderer for benchmarks and tests.
struct RenderStats {
    std::uint64_t framesDrawn = 0;
    std::uint64_t framesSkipped = 0;      // identical to the frame on screen: not drawn again
    std::uint64_t framesPartlyDrawn = 0;  // of those drawn, only where they changed
    std::uint64_t pixelsDrawn = 0;        // by every frame drawn, in whole or in part
    std::uint64_t texturesCreated = 0;
};

// Turns a surface into a texture blended with straight alpha and filtered when scaled; frees the
// surface. nullptr (logged) when the renderer refuses it.
CachedTexture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface, CachedTexture& into,
                           RenderStats& stats);

}  // namespace engine
