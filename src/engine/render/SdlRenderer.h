#pragma once
// Draws the scene into an SDL window (or offscreen) and captures frames as PNG files.

#include <string>

#include "engine/render/Renderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlRenderer : public Renderer {
public:
    SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, std::string dataDir);
    ~SdlRenderer() override;

    void Draw(const Scene& scene) override;
    void CaptureNextFrame(std::string pngPath) override;
    bool CapturePending() const override { return !pendingCapture.empty(); }
    std::string LastCaptureError() const override { return captureError; }

private:
    void Capture();

    SDL_Window* window;
    SDL_Renderer* renderer;
    std::string dataDir;
    std::string pendingCapture;
    std::string captureError;
};

}  // namespace engine
