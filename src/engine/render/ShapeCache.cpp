/*
 * Draws white discs in memory on first request and keeps one texture per radius, stamped with the
 * frame that last asked for it so that Evict can drop the idle ones.
 */
#include "engine/render/ShapeCache.h"

namespace engine {
namespace {
constexpr int SAMPLES = 4;  // per side of a pixel, for the edge's coverage

SDL_Surface* MakeDisc(int radius) {
    const int side = 2 * radius;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    const float r = static_cast<float>(radius);
    for (int y = 0; y < side; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) +
                    static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < side; ++x) {
            int inside = 0;
            for (int sy = 0; sy < SAMPLES; ++sy) {
                for (int sx = 0; sx < SAMPLES; ++sx) {
                    // Samples sit at the centres of a 4x4 grid within the pixel. For radius 1, 13
                    // of the 16 samples of pixel (0, 0) are inside, giving alpha 13 * 255 / 16 =
                    // 207.
                    const float dx =
                        static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / SAMPLES - r;
                    const float dy =
                        static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / SAMPLES - r;
                    if (dx * dx + dy * dy <= r * r) ++inside;
                }
            }
            std::uint8_t* px = row + static_cast<std::ptrdiff_t>(4) * x;
            // Colour stays white even where alpha is 0, so tinting and filtering bring no dark
            // fringe to the edge.
            px[0] = px[1] = px[2] = 255;
            px[3] = static_cast<std::uint8_t>(inside * 255 / (SAMPLES * SAMPLES));
        }
    }
    return surface;
}
}  // namespace

const CachedTexture* ShapeCache::Disc(int radius, std::uint64_t frame) {
    std::unique_ptr<CachedTexture>& slot = discs[radius];
    if (!slot) {
        slot = std::make_unique<CachedTexture>();
        MakeTexture(renderer, MakeDisc(radius), *slot, stats);
    }
    // A failed slot is stamped as well, so the disc is not attempted again until the entry is
    // evicted or cleared.
    slot->lastUsed = frame;
    return slot->texture ? slot.get() : nullptr;
}

void ShapeCache::Evict(std::uint64_t unusedSince) {
    std::erase_if(discs, [&](const auto& entry) { return entry.second->lastUsed < unusedSince; });
}

}  // namespace engine
