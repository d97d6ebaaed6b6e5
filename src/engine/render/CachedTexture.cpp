/*
 * Uploads a surface as a texture into a slot the caller owns, and returns that slot or nullptr.
 * The surface is used up whether or not the upload works.
 */
#include "engine/render/CachedTexture.h"

#include "engine/platform/Log.h"

namespace engine {

CachedTexture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface, CachedTexture& into,
                           RenderStats& stats) {
    if (!surface) return nullptr;
    into.texture = SDL_CreateTextureFromSurface(renderer, surface);
    into.width = surface->w;
    into.height = surface->h;
    // The size was copied above, since the surface is gone after this.
    SDL_FreeSurface(surface);
    // A null surface returned earlier without a log line; this failure is logged and not counted.
    if (!into.texture) {
        Log::Error("Cannot make a texture: ", SDL_GetError());
        return nullptr;
    }
    ++stats.texturesCreated;
    SDL_SetTextureBlendMode(into.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(into.texture, SDL_ScaleModeLinear);
    return &into;
}

}  // namespace engine
