#pragma once
// Writes rectangles of images and labels into a draw list: a rectangle in an object's own space,
// optionally textured, cut by a fill region, coloured (and shaded by a gradient), mapped to output
// pixels by the object's transform. Lives for one frame's walk of the scene.

#include <SDL.h>

#include "engine/math/Affine2D.h"
#include "engine/math/Rect.h"
#include "engine/render/DrawList.h"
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
    int width = 0, height = 0;  // of the whole texture, in texels
    bool opaque = false;  // the texture has no transparent pixel (no texture: plain colour, opaque)
};

class ShapeWriter {
public:
    // A software renderer draws cut shapes row by row (its triangles leave seams between pieces).
    ShapeWriter(DrawList& list, bool softwareRenderer) : out(list), rowsForCuts(softwareRenderer) {}

    // The rectangle from corner `min` to corner `max` (given by its edges, so that neighbours
    // share them exactly). `fill` is given in the unit square of `fillArea`. An uncut rectangle
    // under a transform without rotation lands on whole pixels, so textures drawn at their own
    // size stay sharp.
    void AddRect(const Affine2D& toPixels, Vec2 min, Vec2 max, const TextureRegion& region,
                 const Paint& paint, const FillRegion& fill, const Rect& fillArea);

private:
    // A rectangle cut by a radial fill, under a transform without rotation: one strip per pixel
    // row, so the pieces of the cut meet without seams and each strip is a plain blit. SDL's
    // software renderer truncates the texels it reads for such a strip: a quarter texel ahead
    // keeps the product clear of the integer below.
    void AddRows(const Affine2D& toPixels, Vec2 min, Vec2 max, const TextureRegion& region,
                 const Paint& paint, const FillRegion& fill, const Rect& fillArea);
    // A convex polygon given in output pixels and in the rectangle's space (for colours and
    // texture).
    void Emit(const Vec2* pixelsIn, const Vec2* localIn, std::size_t count, Vec2 min, Vec2 max,
              const TextureRegion& region, const Paint& paint, float texelShift = 0.0f);

    DrawList& out;
    bool rowsForCuts;
};

// A fill that shows all of its rectangle.
const FillRegion& WholeFill();

}  // namespace engine
