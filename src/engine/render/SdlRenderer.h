#pragma once
// The SDL device side of drawing: letterboxes the canvas in the window (or offscreen), has the
// scene written as a list of geometry over cached textures (SceneDrawer), submits and presents it,
// and captures frames as PNG files. A frame whose list matches the one on screen is neither drawn
// nor presented, so a still screen costs almost nothing; with the software renderer, a frame that
// differs only in places is drawn again only there. Owned by the platform, which owns the
// window.

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

#include "engine/render/CachedTexture.h"
#include "engine/render/ChangedAreas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextCache.h"
#include "engine/render/TrailLayers.h"

namespace engine {

class SdlRenderer : public Renderer {
public:
    // dataDir: where sprite paths start; empty: the game's data folder. showWindow: the window is
    // hidden and is shown with the first frame drawn.
    SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, const std::string& dataDir,
                bool showWindow = false);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Draw(const Scene& scene) override;
    void CaptureNextFrame(std::string pngPath) override;
    bool CapturePending() const override { return !pendingCapture.empty(); }
    std::string LastCaptureError() const override { return captureError; }

    // Draws the next frame even if it matches the one on screen (the window was uncovered...).
    void Invalidate() { redrawNeeded = true; }
    const RenderStats& stats() const { return counts; }
    // The SDL render driver in use ("software", "opengl"...).
    std::string DriverName() const;

private:
    // The whole frame, or only the pixels of `areas` (the rest is on screen already).
    void Submit(const ChangedAreas* areas);
    // The bars' gradient beside the canvas, and the canvas's place in the top colour (the canvas
    // is drawn over it).
    void DrawBars();
    // `area` in `color`, in the draw blend mode set.
    void Fill(const SDL_Rect& area, Color color);
    void EvictUnused();
    void Capture();
    static int WatchEvents(void* self, SDL_Event* event);

    SDL_Window* window;
    SDL_Renderer* renderer;
    RenderStats counts;
    SpriteCache sprites;
    TextCache texts;
    ShapeCache shapes;
    TrailLayers trails;
    DrawList current;
    DrawList onScreen;
    ChangedAreas changes;  // of the frame being drawn
    SceneDrawer drawer;
    float pixelsPerUnit = 1.0f;
    SDL_Rect viewport{};
    std::array<Color, 2> barsColors{};  // top and bottom
    int outputWidth = 0;
    int outputHeight = 0;
    std::uint64_t frame = 0;
    bool softwarePixelsKept = false;
    bool windowToShow = false;
    std::atomic<bool> redrawNeeded{true};
    std::atomic<bool> deviceLost{false};
    std::atomic<bool> targetsLost{false};
    std::string pendingCapture;
    std::string captureError;
};

}  // namespace engine
