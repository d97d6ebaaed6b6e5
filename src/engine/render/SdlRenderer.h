#pragma once
// Draws the scene into an SDL window (or offscreen) and captures frames as PNG files. The canvas
// is letterboxed in the window. Each frame is first written as a list of geometry over cached
// textures; a frame whose list matches the one on screen is neither drawn nor presented, so a
// still screen costs almost nothing. Owned by the platform, which owns the window.

#include <atomic>
#include <cstdint>
#include <string>

#include "engine/render/CachedTexture.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/ShapeWriter.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Color.h"

namespace engine {

class GameObject;
class Graphic;
class Image;
class Text;

class SdlRenderer : public Renderer {
public:
    // dataDir: where sprite paths start; empty: the game's data folder.
    SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, const std::string& dataDir);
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
    // How an object's own space maps to output pixels, and the pixel density to rasterise at.
    struct Placement {
        Affine2D toPixels;
        Rect rect;
        float rasterScale;  // raster pixels per unit of the object's space
    };

    void Walk(GameObject& object, const Affine2D& parentToPixels, const Rect& parentRect);

    // The graphic a disabled button further up the tree shows tinted, while walking under it.
    struct DisabledLook {
        const Graphic* graphic = nullptr;
        Color tint{};
    };
    DisabledLook disabledLook;
    void AddImage(const Image& image, const Placement& at, Paint paint);
    void AddRoundedRect(const Image& image, const Placement& at, const Paint& paint,
                        const FillRegion& fill);
    // A gradient along an axis over a plain rectangle, drawn as bands of one colour each (far
    // cheaper than shaded triangles for a software renderer); false for other gradients.
    bool AddGradientBands(const Placement& at, const Paint& paint, const FillRegion& fill);
    void AddText(const Text& text, const Placement& at, Color color);
    void Submit();
    void Capture();
    static int WatchEvents(void* self, SDL_Event* event);

    SDL_Window* window;
    SDL_Renderer* renderer;
    RenderStats counts;
    SpriteCache sprites;
    TextCache texts;
    ShapeCache shapes;
    DrawList current;
    DrawList onScreen;
    ShapeWriter writer;
    float pixelsPerUnit = 1.0f;
    SDL_Rect viewport{};
    int outputWidth = 0;
    int outputHeight = 0;
    std::uint64_t frame = 0;
    std::atomic<bool> redrawNeeded{true};
    std::atomic<bool> deviceLost{false};
    std::string pendingCapture;
    std::string captureError;
};

}  // namespace engine
