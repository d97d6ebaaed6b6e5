#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/scene/Scene.h"

namespace engine {

SdlRenderer::SdlRenderer(SDL_Window* w, SDL_Renderer* r, std::string data)
    : window(w), renderer(r), dataDir(std::move(data)) {}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::Draw(const Scene&) {
    SDL_SetRenderDrawColor(renderer, 0x26, 0x32, 0x38, 0xFF);
    SDL_RenderClear(renderer);
    if (!pendingCapture.empty()) Capture();
    SDL_RenderPresent(renderer);
}

void SdlRenderer::CaptureNextFrame(std::string pngPath) {
    pendingCapture = std::move(pngPath);
    captureError.clear();
}

void SdlRenderer::Capture() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        captureError = SDL_GetError();
    } else {
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0 ||
            IMG_SavePNG(surface, pendingCapture.c_str()) != 0)
            captureError = std::string("cannot write ") + pendingCapture + ": " + SDL_GetError();
        SDL_FreeSurface(surface);
    }
    pendingCapture.clear();
}

}  // namespace engine
