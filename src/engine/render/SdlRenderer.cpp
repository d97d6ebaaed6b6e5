#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/platform/Paths.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
// A texture no frame has used for this many frames is destroyed; checked every EVICT_EVERY frames.
constexpr std::uint64_t KEEP_FRAMES = 150;
constexpr std::uint64_t EVICT_EVERY = 30;

// The bars' colours of the first canvas among the scene's roots.
std::array<Color, 2> BarsColors(const Scene& scene) {
    for (std::size_t i = 0; i < scene.rootCount(); ++i)
        if (const auto* canvas = scene.root(i).GetComponent<Canvas>())
            return {canvas->barsTop, canvas->barsBottom};
    return {Canvas::DEFAULT_BARS_COLOR, Canvas::DEFAULT_BARS_COLOR};
}

SDL_Color ToSdl(Color color) {
    return {color.r, color.g, color.b, 0xFF};
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

// The drawer is bound by reference to the caches and to current, so these must outlive it and
// current must stay the list that is written. The watch registers this object's address, which is
// why it must not be copied or moved.
SdlRenderer::SdlRenderer(SDL_Window* w, SDL_Renderer* r, const std::string& dataDir,
                         bool showWindow)
    : window(w),
      renderer(r),
      sprites(r, dataDir.empty() ? Paths::DataPath() : dataDir, counts),
      texts(r, counts),
      shapes(r, counts),
      trails(r, shapes, counts),
      drawer(sprites, texts, shapes, trails, current, IsSoftware(r)),
      softwarePixelsKept(IsSoftware(r)),
      windowToShow(showWindow) {
    SDL_AddEventWatch(&SdlRenderer::WatchEvents, this);
}

SdlRenderer::~SdlRenderer() {
    // SDL finds the watch by function and pointer together, so both must match the registration.
    // Left in place, it would call into a destroyed object.
    SDL_DelEventWatch(&SdlRenderer::WatchEvents, this);
}

// SDL may call this from whichever thread adds an event, so it touches no cache or list and only
// sets atomic flags. The return value of a watch is ignored.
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
        // Render targets lose their contents but the textures themselves survive: Draw invalidates
        // the trails and keeps the other caches.
        case SDL_RENDER_TARGETS_RESET:
            r->targetsLost = true;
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
        trails.Clear();
        onScreen.Clear();
        redrawNeeded = true;
    }
    if (targetsLost.exchange(false)) trails.Invalidate();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    if (w != outputWidth || h != outputHeight) {
        outputWidth = w;
        outputHeight = h;
        redrawNeeded = true;
    }
    const std::array<Color, 2> bars = BarsColors(scene);
    if (bars != barsColors) {
        barsColors = bars;
        redrawNeeded = true;  // the bars are drawn only with a whole frame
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
    changes.Clear();
    // A trail picture that changed looks the same in the list (one rectangle over it).
    drawer.Build(scene, canvasToPixels, pixelsPerUnit,
                 {static_cast<float>(w), static_cast<float>(h)}, frame, changes);
    if (changes.all()) redrawNeeded = true;

    const bool capture = !pendingCapture.empty();
    if (redrawNeeded) {
        Submit(nullptr);
    } else {
        // A software renderer keeps its pixels from frame to frame: only what changed is drawn
        // again. Other renderers draw into a buffer that is lost at each present.
        current.AddChangedAreas(onScreen, changes);
        changes.ClipTo(viewport);
        if (changes.count() == 0 && !capture) {
            ++counts.framesSkipped;
            EvictUnused();
            return;
        }
        if (softwarePixelsKept)
            Submit(&changes);  // none: a capture of what is on screen
        else
            Submit(nullptr);
    }
    redrawNeeded = false;
    onScreen.Swap(current);
    ++counts.framesDrawn;
    EvictUnused();
}

void SdlRenderer::EvictUnused() {
    // The second test keeps the unsigned subtraction from wrapping. At frame 180, the first to
    // pass both, entries last used before frame 30 are dropped.
    if (frame % EVICT_EVERY == 0 && frame > KEEP_FRAMES) {
        texts.Evict(frame - KEEP_FRAMES);
        sprites.Evict(frame - KEEP_FRAMES);
        shapes.Evict(frame - KEEP_FRAMES);
        trails.Evict(frame - KEEP_FRAMES);
    }
}

void SdlRenderer::Submit(const ChangedAreas* areas) {
    if (areas) {
        ++counts.framesPartlyDrawn;
        counts.pixelsDrawn += static_cast<std::uint64_t>(areas->pixelCount());
        for (std::size_t i = 0; i < areas->count(); ++i) {
            const SDL_Rect& area = areas->rect(i);
            SDL_RenderSetClipRect(renderer, &area);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            if (!drawer.canvasCovered()) Fill(area, barsColors[0]);
            current.Submit(renderer, softwarePixelsKept);
        }
    } else {
        counts.pixelsDrawn +=
            static_cast<std::uint64_t>(outputWidth) * static_cast<std::uint64_t>(outputHeight);
        SDL_RenderSetClipRect(renderer, nullptr);
        DrawBars();
        SDL_RenderSetClipRect(renderer, &viewport);
        current.Submit(renderer, softwarePixelsKept);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    if (!pendingCapture.empty()) Capture();
    if (windowToShow) {
        // The frame is finished before the window maps, so its first picture is this one.
        SDL_RenderFlush(renderer);
        SDL_ShowWindow(window);
        windowToShow = false;
    }
    SDL_RenderPresent(renderer);
}

void SdlRenderer::DrawBars() {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    if (!drawer.canvasCovered()) Fill(viewport, barsColors[0]);  // as under a partial redraw
    const int right = viewport.x + viewport.w, below = viewport.y + viewport.h;
    const std::array<SDL_Rect, 4> outside{
        SDL_Rect{0, 0, viewport.x, outputHeight},
        SDL_Rect{right, 0, outputWidth - right, outputHeight},
        SDL_Rect{viewport.x, 0, viewport.w, viewport.y},
        SDL_Rect{viewport.x, below, viewport.w, outputHeight - below}};
    // The gradient runs down the whole window in bands of rows of one colour: the software
    // renderer fills a plain rectangle at once, where it would shade a two-coloured triangle
    // pixel by pixel (several milliseconds a frame, the first one among them).
    const auto rowColor = [this](int y) {
        return Color::Lerp(barsColors[0], barsColors[1],
                           (static_cast<float>(y) + 0.5f) / static_cast<float>(outputHeight));
    };
    int start = 0;
    Color band = rowColor(0);
    for (int y = 1; y <= outputHeight; ++y) {
        const Color next = y < outputHeight ? rowColor(y) : band;
        if (y < outputHeight && next == band) continue;
        for (const SDL_Rect& strip : outside) {
            const int top = std::max(start, strip.y), bottom = std::min(y, strip.y + strip.h);
            if (strip.w > 0 && bottom > top) Fill({strip.x, top, strip.w, bottom - top}, band);
        }
        start = y;
        band = next;
    }
}

void SdlRenderer::Fill(const SDL_Rect& area, Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer, &area);
}

std::string SdlRenderer::DriverName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "";
}

void SdlRenderer::CaptureNextFrame(std::string pngPath) {
    // A second request before the next drawn frame replaces the first, and the old error is
    // dropped so that a later one belongs to this path.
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
        // The file is written only if the read succeeded. SDL_image reports through SDL's own
        // error text, so one message serves both failures.
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                 surface->pitch) != 0 ||
            IMG_SavePNG(surface, pendingCapture.c_str()) != 0)
            captureError = std::string("cannot write ") + pendingCapture + ": " + SDL_GetError();
        SDL_FreeSurface(surface);
    }
    // Cleared on failure too: a capture is tried once, and the caller learns the outcome from
    // LastCaptureError.
    pendingCapture.clear();
}

}  // namespace engine
