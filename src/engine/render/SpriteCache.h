#pragma once
// Pictures from the data folder as textures. An SVG is rasterised at the pixel size it is shown
// at, one texture per size; a PNG (or any other bitmap) is decoded once at its own size. Files are
// read once; a missing or damaged picture is logged once and draws nothing. Owned by the
// renderer; textures no frame has used for a while are destroyed.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/render/CachedTexture.h"

namespace engine {

class SpriteCache {
public:
    // Inside: an SVG fitted inside the size, keeping its aspect; Cover: at least as large as the
    // size in both directions, to be stretched over it.
    enum class Fit { Inside, Cover };

    SpriteCache(SDL_Renderer* renderer, std::string dataDir, RenderStats& stats);

    // The picture for a rectangle of width × height pixels; nullptr when there is nothing to draw.
    const CachedTexture* Get(std::string_view path, int width, int height, Fit fit,
                             std::uint64_t frame);
    void Evict(std::uint64_t unusedSince);
    void Clear();

private:
    struct Source {
        bool missing = false;
        bool svg = false;
        float aspect = 0.0f;
        std::vector<std::uint8_t> bytes;
        std::map<std::tuple<int, int, Fit>, std::unique_ptr<CachedTexture>> textures;
    };

    Source* Find(std::string_view path);
    CachedTexture* Rasterize(Source& source, int width, int height, Fit fit, CachedTexture& into);

    SDL_Renderer* renderer;
    std::string dataDir;
    RenderStats& stats;
    std::map<std::string, Source, std::less<>> sources;
};

}  // namespace engine
