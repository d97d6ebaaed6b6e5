#pragma once
// Writes rectangles of images and labels into a draw list: a rectangle in an object's own space,
// optionally textured, cut by a fill region, coloured (and shaded by a gradient), mapped to output
// pixels by the object's transform. Lives for one frame's walk of the scene.

#include <SDL.h>

#include "engine/render/DrawList.h"
#include "engine/scene/Affine2D.h"
#include "engine/scene/Rect.h"
#include "engine/ui/Color.h"
#include "engine/ui/ImageFill.h"

namespace engine {

class Gradient;

// The colour of a graphic's vertices: a flat colour, or the colour times a gradient running
// across `area` (the graphic's rectangle).
struct Paint {
    Color color{};
    const Gradient* gradient = nullptr;
    Rect area{};
};

// The part of a texture drawn on a rectangle: u and v of its top-left and bottom-right corners.
struct TextureRegion {
    SDL_Texture* texture = nullptr;
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
};

class ShapeWriter {
public:
    explicit ShapeWriter(DrawList& list) : out(list) {}

    // The rectangle from corner `min` to corner `max` (given by its edges, so that neighbours
    // share them exactly). `fill` is given in the unit square of `fillArea`. An uncut rectangle
    // under a transform without rotation lands on whole pixels, so textures drawn at their own
    // size stay sharp.
    void AddRect(const Affine2D& toPixels, Vec2 min, Vec2 max, const TextureRegion& region, const Paint& paint,
                 const FillRegion& fill, const Rect& fillArea);

private:
    void Emit(const Affine2D& toPixels, const Vec2* points, int count, Vec2 min, Vec2 max,
              const TextureRegion& region, const Paint& paint, bool snap);

    DrawList& out;
};

// A fill that shows all of its rectangle.
const FillRegion& WholeFill();

}  // namespace engine
