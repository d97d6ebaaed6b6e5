/*
 * Turns a scene's object tree into the geometry of one frame, back to front. Build sets the
 * frame's state and walks the roots; Walk places an object, adds its images and texts, then its
 * trails, then its children, which therefore lie on top. Opacity, disabled look and backdrop are
 * members that Walk changes on the way down and puts back before returning, except that a backdrop
 * covering the whole output stays for what is drawn later. Object units have y upwards;
 * rasterScale turns them into the pixel sizes asked of the caches.
 */
#include "engine/render/SceneDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/ReadingAids.h"
#include "engine/ui/Text.h"
#include "engine/ui/TrailCanvas.h"

namespace engine {
namespace {
// Upper limit for the radius of the disc that rounded corners are cut from; larger corners stretch
// it.
constexpr int MAX_CORNER_PIXELS = 512;
constexpr int MAX_GRADIENT_PIXELS = 4096;

std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
    // Adding 127 rounds to the nearest value instead of down, and 255 leaves the other factor
    // unchanged: 128 * 255 gives 32767 / 255 = 128.
    return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b + 127) / 255);
}

std::uint8_t ToChannel(float fraction) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(fraction, 0.0f, 1.0f) * 255.0f));
}

Color Tint(Color c, Color tint) {
    return {Multiply(c.r, tint.r), Multiply(c.g, tint.g), Multiply(c.b, tint.b),
            Multiply(c.a, tint.a)};
}

TextureRegion Whole(const CachedTexture& t) {
    return {t.texture, 0.0f, 0.0f, 1.0f, 1.0f, t.width, t.height};
}

// At least one pixel, so that a tiny but visible object never asks for an empty raster: 0.3 units
// at scale 1 round to 0 and become 1.
int ToPixels(float units, float scale) {
    return std::max(1, static_cast<int>(std::lround(units * scale)));
}

// The largest rectangle of the given aspect (width / height) centred in `box`.
Rect FitInside(const Rect& box, float aspect) {
    if (aspect <= 0.0f || box.height <= 0.0f) return box;
    // A box wider than the aspect keeps its height and loses width: 200 x 100 with aspect 1 gives
    // 100 x 100, moved in by 50. Otherwise the width stays and the height shrinks.
    if (box.width / box.height > aspect) {
        const float w = box.height * aspect;
        return {box.x + (box.width - w) * 0.5f, box.y, w, box.height};
    }
    const float h = box.width / aspect;
    return {box.x, box.y + (box.height - h) * 0.5f, box.width, h};
}

// The first label with something to show, active in the object or under it.
const Text* FirstLabel(const GameObject& object) {
    // The search goes depth first, the object's own text before its children's, and an inactive or
    // destroyed object hides its whole subtree from it.
    if (!object.activeInHierarchy() || object.isDestroyed()) return nullptr;
    if (const auto* text = object.GetComponent<Text>(); text && !text->text.empty()) return text;
    for (std::size_t i = 0; i < object.childCount(); ++i)
        if (const Text* text = FirstLabel(object.child(i))) return text;
    return nullptr;
}

// Where a line (or block) of `length` starts in [start, start + span]: 0 first, 1 centred, 2 last.
float Align(int where, float start, float span, float length) {
    // With start 0, span 100 and length 40 the answers are 0, 30 and 60. A length beyond the span
    // gives a start before `start` for 1 and 2, so the overflow is shared or goes to the front.
    return where == 0 ? start : where == 1 ? start + (span - length) * 0.5f : start + span - length;
}
}  // namespace

SceneDrawer::SceneDrawer(SpriteCache& sprites, TextCache& texts, ShapeCache& shapes,
                         TrailLayers& trails, DrawList& out, bool softwareRenderer)
    : sprites(sprites),
      texts(texts),
      shapes(shapes),
      trails(trails),
      list(out),
      writer(out, softwareRenderer) {}

// Adds to the draw list without emptying it first; only a picture that hides the canvas clears it,
// in Walk. The reference to `pictureChanges` is held just for the walk, for AddTrails to use, and
// dropped at the end.
void SceneDrawer::Build(const Scene& scene, const Affine2D& canvasToPixels, float pixels,
                        Vec2 outputPixels, std::uint64_t frameNumber,
                        ChangedAreas& pictureChanges) {
    pixelsPerUnit = pixels;
    frame = frameNumber;
    outputWidth = static_cast<int>(outputPixels.x);
    outputHeight = static_cast<int>(outputPixels.y);
    trailChanges = &pictureChanges;
    highContrast = CurrentReadingAids().highContrast;
    // High contrast needs a colour under the first label even before any image is drawn: white is
    // assumed, and every frame starts from it again.
    backdrop = Color{255, 255, 255, 255};
    const Vec2 canvas = scene.canvasSize;
    const Rect screen{0, 0, canvas.x, canvas.y};
    const Vec2 corners[2] = {canvasToPixels.Apply(screen.Min()),
                             canvasToPixels.Apply(screen.Max())};
    // The transform may turn the y axis over, so the smaller and larger coordinates are sorted out
    // here rather than taken from Min and Max.
    canvasPixels = {std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[1].y),
                    std::fabs(corners[1].x - corners[0].x), std::fabs(corners[1].y - corners[0].y)};
    covered = false;
    for (std::size_t i = 0; i < scene.rootCount(); ++i) Walk(scene.root(i), canvasToPixels, screen);
    trailChanges = nullptr;
}

void SceneDrawer::Walk(const GameObject& object, const Affine2D& parentToPixels,
                       const Rect& parentRect) {
    if (!object.activeInHierarchy() || object.isDestroyed()) return;
    const RectTransform& rt = object.rectTransform();
    const Affine2D toPixels = parentToPixels * rt.LocalToParentIn(parentRect);
    // The determinant is the factor by which areas grow, so its square root is the average scale
    // in pixels per unit, whatever the rotation.
    const float area = std::fabs(toPixels.Determinant());
    if (area < 1e-8f) return;  // scaled to nothing, and everything in it with it
    const Vec2 size = rt.SizeIn(parentRect.Size());
    // The pivot is the origin of the object's own space: a width of 100 with pivot 0.5 runs from
    // -50 to 50.
    const Rect local{-rt.pivot.x * size.x, -rt.pivot.y * size.y, size.x, size.y};

    const Button* button = nullptr;
    const Gradient* gradient = nullptr;
    const TrailCanvas* trailCanvas = nullptr;
    const std::uint8_t inheritedOpacity = opacity;
    // A pass of its own before the graphics, so that an alpha group or gradient also counts for an
    // image that stands earlier among the components. Several alpha groups multiply; of several
    // buttons or gradients the last one counts.
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const Component& c = object.component(i);
        if (auto* b = dynamic_cast<const Button*>(&c))
            button = b;
        else if (auto* group = dynamic_cast<const AlphaGroup*>(&c))
            opacity = Multiply(opacity, ToChannel(group->alpha));
        else if (auto* g = dynamic_cast<const Gradient*>(&c))
            gradient = g;
        else if (auto* t = dynamic_cast<const TrailCanvas*>(&c))
            trailCanvas = t;
    }
    if (opacity == 0) {  // faded out, and everything in it with it
        // Only the opacity has changed so far, so it is all that needs putting back on this way
        // out.
        opacity = inheritedOpacity;
        return;
    }
    // A disabled button's look may be a graphic further down (its icon): it is tinted there.
    const DisabledLook inherited = disabledLook;
    if (button && !button->interactable)
        disabledLook = {button->TintedGraphic(), button->disabledColor};

    // Scaled up for good (not just animating about 1), pictures and texts get finer rasters.
    const float detail = std::max(1.0f, std::round(std::sqrt(area) / pixelsPerUnit));
    const Placement at{toPixels, local, pixelsPerUnit * detail};
    const Color behind = backdrop;
    bool coversOutput = false;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const auto* graphic = dynamic_cast<const Graphic*>(&object.component(i));
        if (!graphic) continue;
        Color color = graphic == disabledLook.graphic ? Tint(graphic->color, disabledLook.tint)
                                                      : graphic->color;
        // Opacity comes after the disabled tint, so a faded group fades its disabled buttons too.
        // A graphic left with no alpha is skipped and does not count as backdrop either.
        color.a = Multiply(color.a, opacity);
        if (color.a == 0) continue;
        if (auto* image = dynamic_cast<const Image*>(graphic)) {
            if (highContrast && image->sprite.empty()) {
                // A gradient reads as its middle colour; it keeps its own colours.
                if (gradient) {
                    backdrop =
                        Over(Tint(Color::Lerp(gradient->color1, gradient->color2, 0.5f), color),
                             backdrop);
                } else {
                    // The image is adjusted to the first label in its subtree before it joins the
                    // backdrop, so AddText later compares its colours with what is really drawn.
                    if (const Text* label = FirstLabel(object))
                        color = contrast.BackdropFor(color, label->color);
                    backdrop = Over(color, backdrop);
                }
                // Checked for translucent images as well: the backdrop already holds the mixed
                // colour, which is right for whatever comes later over the same area.
                coversOutput = coversOutput || CoversOutput(at);
            }
            // Has to run before AddImage, since clearing afterwards would throw away the covering
            // image too, and with the final colour, since any fading lets the things below show
            // through.
            if (HidesCanvas(*image, at, color, gradient)) {
                // Nothing drawn so far can be seen (under a screen's background, or everything
                // under an opaque fade): the software renderer would fill its pixels for nothing.
                list.Clear();
                covered = true;
            }
            AddImage(*image, at, {color, gradient, local});
        } else if (auto* text = dynamic_cast<const Text*>(graphic)) {
            AddText(*text, at, color);
        }
    }
    // Trails lie over the object's own graphics and under its children.
    if (trailCanvas) AddTrails(*trailCanvas, object, at);
    for (std::size_t i = 0; i < object.childCount(); ++i) Walk(object.child(i), toPixels, local);
    disabledLook = inherited;
    opacity = inheritedOpacity;
    // What lies under the whole screen also lies under the objects drawn after it.
    if (!coversOutput) backdrop = behind;
}

bool SceneDrawer::CoversOutput(const Placement& at) const {
    const Vec2 corners[2] = {at.toPixels.Apply(at.rect.Min()), at.toPixels.Apply(at.rect.Max())};
    const float left = std::min(corners[0].x, corners[1].x);
    const float right = std::max(corners[0].x, corners[1].x);
    const float top = std::min(corners[0].y, corners[1].y);
    const float bottom = std::max(corners[0].y, corners[1].y);
    // One pixel of slack on each side lets a background that rounding leaves slightly short still
    // count as covering.
    return left <= 1.0f && top <= 1.0f && right >= static_cast<float>(outputWidth) - 1.0f &&
           bottom >= static_cast<float>(outputHeight) - 1.0f;
}

bool SceneDrawer::HidesCanvas(const Image& image, const Placement& at, Color color,
                              const Gradient* gradient) const {
    constexpr float ROUNDING = 0.5f;  // of a pixel
    // Anything that could leave a hole rules the image out: a sprite, round corners, a partial
    // fill or alpha in the colour or either gradient end. Nonzero b or c means rotation or shear,
    // where two opposite corners no longer describe the rectangle.
    if (!image.sprite.empty() || image.cornerRadius > 0.0f || color.a != 255 ||
        (image.fillMethod != FillMethod::None && image.fillAmount < 1.0f) ||
        (gradient && (gradient->color1.a != 255 || gradient->color2.a != 255)) ||
        at.toPixels.b != 0.0f || at.toPixels.c != 0.0f)
        return false;
    const Vec2 corners[2] = {at.toPixels.Apply(at.rect.Min()), at.toPixels.Apply(at.rect.Max())};
    const Rect& c = canvasPixels;
    return std::min(corners[0].x, corners[1].x) <= c.x + ROUNDING &&
           std::min(corners[0].y, corners[1].y) <= c.y + ROUNDING &&
           std::max(corners[0].x, corners[1].x) >= c.x + c.width - ROUNDING &&
           std::max(corners[0].y, corners[1].y) >= c.y + c.height - ROUNDING;
}

void SceneDrawer::AddTrails(const TrailCanvas& canvas, const GameObject& object,
                            const Placement& at) {
    trails.Draw(canvas, object, at.toPixels, at.rect, outputWidth, outputHeight, frame, list,
                *trailChanges);
}

// `paint` is taken by value because its gradient area is narrowed to the part a sprite really
// covers.
void SceneDrawer::AddImage(const Image& image, const Placement& at, Paint paint) {
    const FillRegion fill = ComputeFillRegion(image.fillMethod, image.fillOrigin,
                                              image.fillClockwise, image.fillAmount);
    if (fill.count == 0 || at.rect.width <= 0.0f || at.rect.height <= 0.0f) return;
    if (image.sprite.empty()) {
        if (image.cornerRadius > 0.0f)
            AddRoundedRect(image, at, paint, fill);
        else if (!paint.gradient || !AddGradientBands(at, paint, fill))
            writer.AddRect(at.toPixels, at.rect.Min(), at.rect.Max(), {}, paint, fill, at.rect);
        return;
    }
    const CachedTexture* texture = sprites.Get(
        image.sprite, ToPixels(at.rect.width, at.rasterScale),
        ToPixels(at.rect.height, at.rasterScale),
        image.preserveAspect ? SpriteCache::Fit::Inside : SpriteCache::Fit::Cover, frame);
    if (!texture) return;
    // With the aspect kept, the texture's own proportions decide the rectangle; otherwise the
    // whole texture fills the object.
    const Rect drawn = image.preserveAspect
                           ? FitInside(at.rect, static_cast<float>(texture->width) /
                                                    static_cast<float>(texture->height))
                           : at.rect;
    paint.area = drawn;
    writer.AddRect(at.toPixels, drawn.Min(), drawn.Max(), Whole(*texture), paint, fill, drawn);
}

bool SceneDrawer::AddGradientBands(const Placement& at, const Paint& paint,
                                   const FillRegion& fill) {
    const Gradient& g = *paint.gradient;
    const int quarter = static_cast<int>(std::lround(g.angle / 90.0f));
    // Only multiples of 90 degrees, give or take 0.01, can be made of straight bands: 45 rounds to
    // quarter 1, is 45 degrees off and is refused.
    if (std::fabs(g.angle - 90.0f * static_cast<float>(quarter)) > 0.01f) return false;
    // Bands run downwards or to the right: which colour comes first depends on the angle.
    const int turn = ((quarter % 4) + 4) % 4;  // 0: right, 1: up, 2: left, 3: down
    const bool vertical = turn % 2 == 1;
    const bool reversed = turn == 1 || turn == 2;
    const Color first = reversed ? g.color2 : g.color1;
    const Color last = reversed ? g.color1 : g.color2;
    const Rect& r = at.rect;
    const int pixels =
        std::clamp(ToPixels(vertical ? r.height : r.width, at.rasterScale), 1, MAX_GRADIENT_PIXELS);
    const float step = (vertical ? r.height : r.width) / static_cast<float>(pixels);
    const auto colorAt = [&](int i) {
        // Sampled at the middle of each pixel: four pixels take the fractions 0.125, 0.375, 0.625
        // and 0.875.
        return Tint(
            Color::Lerp(first, last, (static_cast<float>(i) + 0.5f) / static_cast<float>(pixels)),
            paint.color);
    };
    // Neighbouring pixel rows of the same colour make one band.
    int start = 0;
    Color band = colorAt(0);
    // Runs one step past the last pixel, where no colour is left to compare, so that the final
    // band is written as well.
    for (int i = 1; i <= pixels; ++i) {
        const Color next = i < pixels ? colorAt(i) : band;
        if (i < pixels && next == band) continue;
        const float from = static_cast<float>(start) * step;
        // The last band ends at the exact edge, as adding up steps could miss it by a rounding
        // error.
        const float to =
            i == pixels ? (vertical ? r.height : r.width) : static_cast<float>(i) * step;
        // Vertical bands are measured from the top while y grows upwards: in a height of 100 from
        // y 0, the band from 0 to 25 covers y 75 to 100.
        const Vec2 min = vertical ? Vec2{r.x, r.y + r.height - to} : Vec2{r.x + from, r.y};
        const Vec2 max =
            vertical ? Vec2{r.x + r.width, r.y + r.height - from} : Vec2{r.x + to, r.y + r.height};
        // The band's colour already includes the tint, so its paint has no gradient; the fill goes
        // with the full rectangle, not the band.
        writer.AddRect(at.toPixels, min, max, {}, {band}, fill, r);
        start = i;
        band = next;
    }
    return true;
}

void SceneDrawer::AddRoundedRect(const Image& image, const Placement& at, const Paint& paint,
                                 const FillRegion& fill) {
    const Rect& r = at.rect;
    // Opposite corners must not overlap: a radius of 50 on a 40 x 20 image becomes 10, and the
    // middle strip between ys[1] and ys[2] shrinks to nothing.
    const float radius = std::min({image.cornerRadius, r.width * 0.5f, r.height * 0.5f});
    const int radiusPixels =
        std::clamp(static_cast<int>(std::ceil(radius * at.rasterScale)), 1, MAX_CORNER_PIXELS);
    const CachedTexture* disc = shapes.Disc(radiusPixels, frame);
    // Edges of the nine parts: the corners are quarters of the disc, the rest plain colour.
    const float xs[4] = {r.x, r.x + radius, r.x + r.width - radius, r.x + r.width};
    const float ys[4] = {r.y, r.y + radius, r.y + r.height - radius, r.y + r.height};
    // The middle strip takes the full width, so three plain rectangles do for five of the nine
    // parts.
    writer.AddRect(at.toPixels, {xs[0], ys[1]}, {xs[3], ys[2]}, {}, paint, fill, r);
    writer.AddRect(at.toPixels, {xs[1], ys[0]}, {xs[2], ys[1]}, {}, paint, fill, r);
    writer.AddRect(at.toPixels, {xs[1], ys[2]}, {xs[2], ys[3]}, {}, paint, fill, r);
    // Without a disc the plain parts still show, only the corners stay empty.
    if (!disc) return;
    const auto quarter = [&](float u, float v) {
        return TextureRegion{disc->texture, u, v, u + 0.5f, v + 0.5f, disc->width, disc->height};
    };
    // Texture v runs downwards and y upwards, so the upper half of the disc goes to the upper
    // corners.
    writer.AddRect(at.toPixels, {xs[0], ys[2]}, {xs[1], ys[3]}, quarter(0.0f, 0.0f), paint, fill,
                   r);
    writer.AddRect(at.toPixels, {xs[2], ys[2]}, {xs[3], ys[3]}, quarter(0.5f, 0.0f), paint, fill,
                   r);
    writer.AddRect(at.toPixels, {xs[0], ys[0]}, {xs[1], ys[1]}, quarter(0.0f, 0.5f), paint, fill,
                   r);
    writer.AddRect(at.toPixels, {xs[2], ys[0]}, {xs[3], ys[1]}, quarter(0.5f, 0.5f), paint, fill,
                   r);
}

void SceneDrawer::AddText(const Text& text, const Placement& at, Color color) {
    if (text.text.empty()) return;
    const FontFace face{
        text.bold, ToPixels(text.DrawnFontSize(at.rect.Size(), at.rasterScale), at.rasterScale)};
    // The layout works in raster pixels, hence the scaled width; 0 stands for no wrapping.
    const float wrapWidth = text.wrap ? at.rect.width * at.rasterScale : 0.0f;
    const TextCache::Label& label = texts.Get(text, face, wrapWidth, frame);
    const TextLayout& layout = label.layout;
    const float unit = 1.0f / at.rasterScale;  // object units per raster pixel
    // Alignments count row by row, three to a row: 5 is column 2, row 1, so right and middle.
    const int column = static_cast<int>(text.alignment) % 3;
    const int row = static_cast<int>(text.alignment) / 3;  // 0: top
    const float blockHeight = layout.Height() * unit;
    // The upper edge of the block. Rows count from the top but y upwards, hence 2 - row: in a
    // height of 100 a block of 40 gets 100 for row 0 and 40 for row 2.
    const float top = Align(2 - row, at.rect.y, at.rect.height, blockHeight) + blockHeight;
    for (std::size_t i = 0; i < layout.spans.size(); ++i) {
        const CachedTexture* texture = label.textures[i];
        if (!texture) continue;
        const TextSpan& span = layout.spans[i];
        // The width of the whole line, not the span, so that all spans of a line share one start
        // and differ by their own x.
        const float lineWidth = layout.lineWidths[span.line] * unit;
        const float x = Align(column, at.rect.x, at.rect.width, lineWidth) + span.x * unit;
        const float y = top - static_cast<float>(span.line) * layout.lineHeight * unit;
        Color c = color;
        // A span's own colour replaces the label's, tint included, but still takes its alpha, so
        // it fades along with the rest.
        if (span.color) c = span.color->WithAlpha(Multiply(span.color->a, color.a));
        // Done span by span, as each colour may need a different shift against the same backdrop.
        if (highContrast) c = contrast.ReadableOn(c, backdrop);
        const Vec2 min{x, y - static_cast<float>(texture->height) * unit};
        const Vec2 max{x + static_cast<float>(texture->width) * unit, y};
        writer.AddRect(at.toPixels, min, max, Whole(*texture), {c}, WholeFill(), {});
    }
}

}  // namespace engine
