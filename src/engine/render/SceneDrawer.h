#pragma once
// Turns the scene into a draw list: walks the active objects in tree order (a const walk: drawing
// changes nothing) and writes their images and labels as rectangles over cached textures, mapped
// to output pixels, in the colours of high contrast when the player asks for it. Owned by the
// renderer, with the caches it draws from.

#include <cstdint>

#include "engine/math/Affine2D.h"
#include "engine/math/Rect.h"
#include "engine/render/ChangedAreas.h"
#include "engine/render/HighContrast.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/ShapeWriter.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextCache.h"
#include "engine/render/TrailLayers.h"

namespace engine {

class GameObject;
class Gradient;
class Graphic;
class Image;
class Scene;
class Text;
class TrailCanvas;

class SceneDrawer {
public:
    SceneDrawer(SpriteCache& sprites, TextCache& texts, ShapeCache& shapes, TrailLayers& trails,
                DrawList& out, bool softwareRenderer);

    // Appends the scene to the draw list; `frame` marks the cache entries used. Where a trail
    // picture changed, which the list alone does not show, goes into `pictureChanges`.
    void Build(const Scene& scene, const Affine2D& canvasToPixels, float pixelsPerUnit,
               Vec2 outputPixels, std::uint64_t frame, ChangedAreas& pictureChanges);
    // Whether the list last built starts with an opaque picture over the whole canvas (what lies
    // under it is left out of the list): the canvas's place needs no clearing before it.
    bool canvasCovered() const { return covered; }

private:
    // How an object's own space maps to output pixels, and the pixel density to rasterise at.
    struct Placement {
        Affine2D toPixels;
        Rect rect;
        float rasterScale;  // raster pixels per unit of the object's space
    };

    void Walk(const GameObject& object, const Affine2D& parentToPixels, const Rect& parentRect);
    void AddImage(const Image& image, const Placement& at, Paint paint);
    void AddRoundedRect(const Image& image, const Placement& at, const Paint& paint,
                        const FillRegion& fill);
    // A gradient along an axis over a plain rectangle, drawn as bands of one colour each (far
    // cheaper than shaded triangles for a software renderer); false for other gradients.
    bool AddGradientBands(const Placement& at, const Paint& paint, const FillRegion& fill);
    void AddText(const Text& text, const Placement& at, Color color);
    void AddTrails(const TrailCanvas& canvas, const GameObject& object, const Placement& at);
    bool CoversOutput(const Placement& at) const;
    // An opaque plain image over the whole canvas, hiding everything drawn before it.
    bool HidesCanvas(const Image& image, const Placement& at, Color color,
                     const Gradient* gradient) const;

    SpriteCache& sprites;
    TextCache& texts;
    ShapeCache& shapes;
    TrailLayers& trails;
    DrawList& list;
    ShapeWriter writer;
    float pixelsPerUnit = 1.0f;
    std::uint64_t frame = 0;
    int outputWidth = 0;
    int outputHeight = 0;
    Rect canvasPixels{};                   // the canvas's place in the output
    bool covered = false;                  // the list starts with an image HidesCanvas found
    ChangedAreas* trailChanges = nullptr;  // during Build
    // High contrast: the colour seen behind what is drawn next (plain images composited so far).
    bool highContrast = false;
    Color backdrop{};
    HighContrastMemo contrast;
    // The graphic a disabled button further up the tree shows tinted, while walking under it.
    struct DisabledLook {
        const Graphic* graphic = nullptr;
        Color tint{};
    };
    DisabledLook disabledLook;
    // The product of the alpha groups above the object walked (255: none fades it).
    std::uint8_t opacity = 255;
};

}  // namespace engine
