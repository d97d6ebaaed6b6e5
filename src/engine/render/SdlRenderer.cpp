#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Paths.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
constexpr SDL_Color BARS{0x26, 0x32, 0x38, 0xFF};
// A texture no frame has used for this many frames is destroyed; checked every EVICT_EVERY frames.
constexpr std::uint64_t KEEP_FRAMES = 150;
constexpr std::uint64_t EVICT_EVERY = 30;
constexpr int MAX_CORNER_PIXELS = 512;
constexpr int MAX_GRADIENT_PIXELS = 4096;

std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b + 127) / 255);
}

Color Tint(Color c, Color tint) {
    return {Multiply(c.r, tint.r), Multiply(c.g, tint.g), Multiply(c.b, tint.b),
            Multiply(c.a, tint.a)};
}

TextureRegion Whole(const CachedTexture& t) {
    return {t.texture, 0.0f, 0.0f, 1.0f, 1.0f, t.width, t.height};
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

int ToPixels(float units, float scale) {
    return std::max(1, static_cast<int>(std::lround(units * scale)));
}

// The largest rectangle of the given aspect (width / height) centred in `box`.
Rect FitInside(const Rect& box, float aspect) {
    if (aspect <= 0.0f || box.height <= 0.0f) return box;
    if (box.width / box.height > aspect) {
        const float w = box.height * aspect;
        return {box.x + (box.width - w) * 0.5f, box.y, w, box.height};
    }
    const float h = box.width / aspect;
    return {box.x, box.y + (box.height - h) * 0.5f, box.width, h};
}

// Where a line (or block) of `length` starts in [start, start + span]: 0 first, 1 centred, 2 last.
float Align(int where, float start, float span, float length) {
    return where == 0 ? start : where == 1 ? start + (span - length) * 0.5f : start + span - length;
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Window* w, SDL_Renderer* r, const std::string& dataDir)
    : window(w),
      renderer(r),
      sprites(r, dataDir.empty() ? Paths::DataPath() : dataDir, counts),
      texts(r, counts),
      shapes(r, counts),
      writer(current, IsSoftware(r)) {
    SDL_AddEventWatch(&SdlRenderer::WatchEvents, this);
}

SdlRenderer::~SdlRenderer() {
    SDL_DelEventWatch(&SdlRenderer::WatchEvents, this);
}

int SdlRenderer::WatchEvents(void* self, SDL_Event* event) {
    auto* r = static_cast<SdlRenderer*>(self);
    switch (event->type) {
        case SDL_WINDOWEVENT:
            // The window's pixels may be gone after any of these.
            if (event->window.windowID == SDL_GetWindowID(r->window) &&
                (event->window.event == SDL_WINDOWEVENT_EXPOSED ||
                 event->window.event == SDL_WINDOWEVENT_SHOWN ||
                 event->window.event == SDL_WINDOWEVENT_RESTORED ||
                 event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
                r->redrawNeeded = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
            r->redrawNeeded = true;
            break;
        case SDL_RENDER_DEVICE_RESET:
            r->deviceLost = true;
            break;
        default:
            break;
    }
    return 0;
}

void SdlRenderer::Draw(const Scene& scene) {
    ++frame;
    if (deviceLost.exchange(false)) {
        // Every texture went with the device.
        sprites.Clear();
        texts.Clear();
        shapes.Clear();
        onScreen.Clear();
        redrawNeeded = true;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    if (w != outputWidth || h != outputHeight) {
        outputWidth = w;
        outputHeight = h;
        redrawNeeded = true;
    }
    const Vec2 canvas = scene.canvasSize;
    if (w <= 0 || h <= 0 || canvas.x <= 0.0f || canvas.y <= 0.0f) return;

    // The canvas keeps its aspect: bars fill what is left of the window.
    pixelsPerUnit = std::min(static_cast<float>(w) / canvas.x, static_cast<float>(h) / canvas.y);
    const float offsetX = std::round((static_cast<float>(w) - canvas.x * pixelsPerUnit) * 0.5f);
    const float offsetY = std::round((static_cast<float>(h) - canvas.y * pixelsPerUnit) * 0.5f);
    viewport = {static_cast<int>(offsetX), static_cast<int>(offsetY),
                static_cast<int>(std::lround(canvas.x * pixelsPerUnit)),
                static_cast<int>(std::lround(canvas.y * pixelsPerUnit))};
    // Canvas y points up, pixels down.
    const Affine2D canvasToPixels{pixelsPerUnit,  0,       0,
                                  -pixelsPerUnit, offsetX, offsetY + canvas.y * pixelsPerUnit};

    current.Clear();
    const Rect screen{0, 0, canvas.x, canvas.y};
    for (std::size_t i = 0; i < scene.rootCount(); ++i) Walk(scene.root(i), canvasToPixels, screen);

    if (!redrawNeeded && pendingCapture.empty() && current.SameAs(onScreen)) {
        ++counts.framesSkipped;
    } else {
        Submit();
        redrawNeeded = false;
        onScreen.Swap(current);
        ++counts.framesDrawn;
    }
    if (frame % EVICT_EVERY == 0 && frame > KEEP_FRAMES) {
        texts.Evict(frame - KEEP_FRAMES);
        sprites.Evict(frame - KEEP_FRAMES);
        shapes.Evict(frame - KEEP_FRAMES);
    }
}

void SdlRenderer::Submit() {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, BARS.r, BARS.g, BARS.b, BARS.a);
    SDL_RenderClear(renderer);
    SDL_RenderSetClipRect(renderer, &viewport);
    current.Submit(renderer);
    SDL_RenderSetClipRect(renderer, nullptr);
    if (!pendingCapture.empty()) Capture();
    SDL_RenderPresent(renderer);
}

void SdlRenderer::Walk(GameObject& object, const Affine2D& parentToPixels, const Rect& parentRect) {
    if (!object.activeInHierarchy() || object.isDestroyed()) return;
    const RectTransform& rt = object.rectTransform();
    const Affine2D toPixels = parentToPixels * rt.LocalToParentIn(parentRect);
    const float area = std::fabs(toPixels.Determinant());
    if (area < 1e-8f) return;  // scaled to nothing, and everything in it with it
    const Vec2 size = rt.SizeIn(parentRect.Size());
    const Rect local{-rt.pivot.x * size.x, -rt.pivot.y * size.y, size.x, size.y};

    const Button* button = nullptr;
    const Gradient* gradient = nullptr;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component& c = object.component(i);
        if (auto* grid = dynamic_cast<GridLayoutGroup*>(&c))
            grid->ApplyLayoutIn(size);
        else if (auto* b = dynamic_cast<const Button*>(&c))
            button = b;
        else if (auto* g = dynamic_cast<const Gradient*>(&c))
            gradient = g;
    }
    // A disabled button's look may be a graphic further down (its icon): it is tinted there.
    const DisabledLook inherited = disabledLook;
    if (button && !button->interactable)
        disabledLook = {button->TintedGraphic(), button->disabledColor};

    // Scaled up for good (not just animating about 1), pictures and texts get finer rasters.
    const float detail = std::max(1.0f, std::round(std::sqrt(area) / pixelsPerUnit));
    const Placement at{toPixels, local, pixelsPerUnit * detail};
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const auto* graphic = dynamic_cast<const Graphic*>(&object.component(i));
        if (!graphic) continue;
        const Color color = graphic == disabledLook.graphic
                                ? Tint(graphic->color, disabledLook.tint)
                                : graphic->color;
        if (color.a == 0) continue;
        if (auto* image = dynamic_cast<const Image*>(graphic)) {
            AddImage(*image, at, {color, gradient, local});
        } else if (auto* text = dynamic_cast<const Text*>(graphic)) {
            AddText(*text, at, color);
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) Walk(object.child(i), toPixels, local);
    disabledLook = inherited;
}

void SdlRenderer::AddImage(const Image& image, const Placement& at, Paint paint) {
    const FillRegion fill = ComputeFillRegion(image.fillMethod, image.fillOrigin,
                                              image.fillClockwise, image.fillAmount);
    if (fill.count == 0 || at.rect.width <= 0.0f || at.rect.height <= 0.0f) return;
    if (image.sprite.empty()) {
        if (image.cornerRadius > 0.0f) {
            AddRoundedRect(image, at, paint, fill);
        } else if (paint.gradient && AddGradientBands(at, paint, fill)) {
            return;
        } else {
            writer.AddRect(at.toPixels, at.rect.Min(), at.rect.Max(), {}, paint, fill, at.rect);
        }
        return;
    }
    const CachedTexture* texture = sprites.Get(
        image.sprite, ToPixels(at.rect.width, at.rasterScale),
        ToPixels(at.rect.height, at.rasterScale),
        image.preserveAspect ? SpriteCache::Fit::Inside : SpriteCache::Fit::Cover, frame);
    if (!texture) return;
    const Rect drawn = image.preserveAspect
                           ? FitInside(at.rect, static_cast<float>(texture->width) /
                                                    static_cast<float>(texture->height))
                           : at.rect;
    paint.area = drawn;
    writer.AddRect(at.toPixels, drawn.Min(), drawn.Max(), Whole(*texture), paint, fill, drawn);
}

bool SdlRenderer::AddGradientBands(const Placement& at, const Paint& paint,
                                   const FillRegion& fill) {
    const Gradient& g = *paint.gradient;
    const int quarter = static_cast<int>(std::lround(g.angle / 90.0f));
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
        return Tint(
            Color::Lerp(first, last, (static_cast<float>(i) + 0.5f) / static_cast<float>(pixels)),
            paint.color);
    };
    // Neighbouring pixel rows of the same colour make one band.
    int start = 0;
    Color band = colorAt(0);
    for (int i = 1; i <= pixels; ++i) {
        const Color next = i < pixels ? colorAt(i) : band;
        if (i < pixels && next == band) continue;
        const float from = static_cast<float>(start) * step;
        const float to =
            i == pixels ? (vertical ? r.height : r.width) : static_cast<float>(i) * step;
        const Vec2 min = vertical ? Vec2{r.x, r.y + r.height - to} : Vec2{r.x + from, r.y};
        const Vec2 max =
            vertical ? Vec2{r.x + r.width, r.y + r.height - from} : Vec2{r.x + to, r.y + r.height};
        writer.AddRect(at.toPixels, min, max, {}, {band}, fill, r);
        start = i;
        band = next;
    }
    return true;
}

void SdlRenderer::AddRoundedRect(const Image& image, const Placement& at, const Paint& paint,
                                 const FillRegion& fill) {
    const Rect& r = at.rect;
    const float radius = std::min({image.cornerRadius, r.width * 0.5f, r.height * 0.5f});
    const int radiusPixels =
        std::clamp(static_cast<int>(std::ceil(radius * at.rasterScale)), 1, MAX_CORNER_PIXELS);
    const CachedTexture* disc = shapes.Disc(radiusPixels, frame);
    // Edges of the nine parts: the corners are quarters of the disc, the rest plain colour.
    const float xs[4] = {r.x, r.x + radius, r.x + r.width - radius, r.x + r.width};
    const float ys[4] = {r.y, r.y + radius, r.y + r.height - radius, r.y + r.height};
    writer.AddRect(at.toPixels, {xs[0], ys[1]}, {xs[3], ys[2]}, {}, paint, fill, r);
    writer.AddRect(at.toPixels, {xs[1], ys[0]}, {xs[2], ys[1]}, {}, paint, fill, r);
    writer.AddRect(at.toPixels, {xs[1], ys[2]}, {xs[2], ys[3]}, {}, paint, fill, r);
    if (!disc) return;
    const auto quarter = [&](float u, float v) {
        return TextureRegion{disc->texture, u, v, u + 0.5f, v + 0.5f, disc->width, disc->height};
    };
    writer.AddRect(at.toPixels, {xs[0], ys[2]}, {xs[1], ys[3]}, quarter(0.0f, 0.0f), paint, fill,
                   r);
    writer.AddRect(at.toPixels, {xs[2], ys[2]}, {xs[3], ys[3]}, quarter(0.5f, 0.0f), paint, fill,
                   r);
    writer.AddRect(at.toPixels, {xs[0], ys[0]}, {xs[1], ys[1]}, quarter(0.0f, 0.5f), paint, fill,
                   r);
    writer.AddRect(at.toPixels, {xs[2], ys[0]}, {xs[3], ys[1]}, quarter(0.5f, 0.5f), paint, fill,
                   r);
}

void SdlRenderer::AddText(const Text& text, const Placement& at, Color color) {
    if (text.text.empty()) return;
    const FontFace face{
        text.bold, ToPixels(text.DrawnFontSize(at.rect.Size(), at.rasterScale), at.rasterScale)};
    const float wrapWidth = text.wrap ? at.rect.width * at.rasterScale : 0.0f;
    const TextCache::Label& label = texts.Get(text, face, wrapWidth, frame);
    const TextLayout& layout = label.layout;
    const float unit = 1.0f / at.rasterScale;  // object units per raster pixel
    const int column = static_cast<int>(text.alignment) % 3;
    const int row = static_cast<int>(text.alignment) / 3;  // 0: top
    const float blockHeight = layout.Height() * unit;
    const float top = Align(2 - row, at.rect.y, at.rect.height, blockHeight) + blockHeight;
    for (std::size_t i = 0; i < layout.spans.size(); ++i) {
        const CachedTexture* texture = label.textures[i];
        if (!texture) continue;
        const TextSpan& span = layout.spans[i];
        const float lineWidth = layout.lineWidths[static_cast<std::size_t>(span.line)] * unit;
        const float x = Align(column, at.rect.x, at.rect.width, lineWidth) + span.x * unit;
        const float y = top - static_cast<float>(span.line) * layout.lineHeight * unit;
        Color c = color;
        if (span.color) c = span.color->WithAlpha(Multiply(span.color->a, color.a));
        const Vec2 min{x, y - static_cast<float>(texture->height) * unit};
        const Vec2 max{x + static_cast<float>(texture->width) * unit, y};
        writer.AddRect(at.toPixels, min, max, Whole(*texture), {c}, WholeFill(), {});
    }
}

std::string SdlRenderer::DriverName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "";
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
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                 surface->pitch) != 0 ||
            IMG_SavePNG(surface, pendingCapture.c_str()) != 0)
            captureError = std::string("cannot write ") + pendingCapture + ": " + SDL_GetError();
        SDL_FreeSurface(surface);
    }
    pendingCapture.clear();
}

}  // namespace engine
