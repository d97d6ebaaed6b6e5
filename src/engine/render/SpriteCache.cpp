/*
 * Turns picture paths into textures in two steps: the encoded bytes are loaded once per path, then
 * decoded into a texture for each size asked for. Get drives both, and a failure in either marks
 * the path missing, so later calls return nullptr without a retry. Evict and Clear drop textures
 * only; the bytes stay, so a dropped texture is made again from memory.
 */
#include "engine/render/SpriteCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/PackagedFiles.h"

namespace engine {
namespace {
constexpr int MAX_SIDE = 4096;

// The stream reads the vector in place, so the bytes must outlive it and stay unchanged until it
// is closed.
SDL_RWops* Open(const std::vector<std::uint8_t>& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

SDL_Surface* RasterizeSvg(const std::vector<std::uint8_t>& bytes, int width, int height) {
    SDL_RWops* rw = Open(bytes);
    if (!rw) return nullptr;
    // This loader leaves the stream open, unlike IMG_Load_RW with 1 below, so it is closed here by
    // hand.
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return surface;
}
}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* r, std::string data, RenderStats& s)
    : renderer(r), dataDir(std::move(data)), stats(s) {}

SpriteCache::Source* SpriteCache::Find(std::string_view path) {
    if (auto it = sources.find(path); it != sources.end()) return &it->second;
    // The entry is made before the read, so a failed path is remembered too. Map nodes do not
    // move, so the returned pointer survives later insertions.
    Source& source = sources[std::string(path)];
    const std::string file = dataDir + "/" + std::string(path);
    if (std::optional<std::vector<std::uint8_t>> bytes = PackagedFiles::ReadAllBytes(file))
        source.bytes = std::move(*bytes);
    SDL_RWops* rw = source.bytes.empty() ? nullptr : Open(source.bytes);
    if (!rw) {
        // The packaged files said why; one line more says what the player sees.
        Log::Error("Cannot show the picture ", path, ": its cell stays empty");
        source.missing = true;
        return &source;
    }
    source.svg = IMG_isSVG(rw) != 0;
    SDL_RWclose(rw);
    return &source;
}

CachedTexture* SpriteCache::Rasterize(Source& source, int width, int height, Fit fit,
                                      CachedTexture& into) {
    SDL_Surface* surface = nullptr;
    if (!source.svg) {
        if (SDL_RWops* rw = Open(source.bytes)) surface = IMG_Load_RW(rw, 1);
    } else {
        // With aspect 2, a 300 × 100 rectangle asks for 300 × 150, and a 100 × 100 one for 200 ×
        // 100.
        if (source.aspect > 0.0f && fit == Fit::Cover) {
            // The rasteriser keeps the aspect and fits inside what it is asked for: ask for the
            // box of that aspect that covers the rectangle.
            const float boxAspect = static_cast<float>(width) / static_cast<float>(height);
            if (boxAspect > source.aspect) {
                height = static_cast<int>(std::ceil(static_cast<float>(width) / source.aspect));
            } else {
                width = static_cast<int>(std::ceil(static_cast<float>(height) * source.aspect));
            }
        }
        // Capped after the enlargement, which can push a side past the limit.
        surface = RasterizeSvg(source.bytes, std::min(width, MAX_SIDE), std::min(height, MAX_SIDE));
    }
    if (!surface) return nullptr;
    if (source.aspect <= 0.0f && surface->h > 0)
        source.aspect = static_cast<float>(surface->w) / static_cast<float>(surface->h);
    return MakeTexture(renderer, surface, into, stats);
}

const CachedTexture* SpriteCache::Get(std::string_view path, int width, int height, Fit fit,
                                      std::uint64_t frame) {
    Source* source = Find(path);
    if (source->missing) return nullptr;
    // A bitmap has one size whatever it is shown at.
    const auto key = source->svg ? std::tuple{std::clamp(width, 1, MAX_SIDE),
                                              std::clamp(height, 1, MAX_SIDE), fit}
                                 : std::tuple{0, 0, Fit::Inside};
    // For an SVG the key's sides lie in 1 to 4096, so Rasterize never divides by a zero height and
    // larger requests share an entry.
    std::unique_ptr<CachedTexture>& slot = source->textures[key];
    if (!slot) {
        slot = std::make_unique<CachedTexture>();
        if (!Rasterize(*source, std::get<0>(key), std::get<1>(key), fit, *slot)) {
            Log::Error("Cannot decode the picture ", path, ": ", IMG_GetError(),
                       "; it will not show");
            source->missing = true;
            // This destroys what slot refers to, so slot must not be touched afterwards.
            source->textures.clear();
            return nullptr;
        }
    }
    slot->lastUsed = frame;
    return slot.get();
}

void SpriteCache::Evict(std::uint64_t unusedSince) {
    // With unusedSince 100, a texture last used in frame 99 goes and one used in frame 100 stays.
    for (auto& [path, source] : sources)
        std::erase_if(source.textures,
                      [&](const auto& entry) { return entry.second->lastUsed < unusedSince; });
}

void SpriteCache::Clear() {
    for (auto& [path, source] : sources) source.textures.clear();
}

}  // namespace engine
