#pragma once
// The pictures of the trail canvases (TrailCanvas): one target texture the size of the output
// per canvas, holding its settled trails. A trail still growing is drawn straight into the frame
// (switching render targets every frame costs more than its few segments), and goes into the
// picture once it has stood still for a frame or has grown long. The picture is drawn again from
// the points when a trail went, changed colour or the canvas moved, and after the device lost its
// targets. Owned by the renderer; a canvas no frame has shown for a while loses its texture (drawn
// again if it comes back).

#include <SDL.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/math/Affine2D.h"
#include "engine/math/Rect.h"
#include "engine/render/CachedTexture.h"
#include "engine/render/ChangedAreas.h"
#include "engine/render/DrawList.h"
#include "engine/render/ShapeCache.h"
#include "engine/ui/Color.h"

namespace engine {

class GameObject;
class TrailCanvas;
class TrailRenderer;

class TrailLayers {
public:
    // Points of a growing trail drawn into the frame before they go into the picture anyway.
    static constexpr std::size_t MAX_LIVE_POINTS = 256;

    TrailLayers(SDL_Renderer* renderer, ShapeCache& shapes, RenderStats& stats)
        : renderer(renderer), shapes(shapes), stats(stats) {}

    // Brings the picture of `canvas` (on `object`, whose own space maps to pixels by `toPixels`
    // and spans `rect`) up to date and adds it to `frame`, then the trails still growing. Where
    // the picture's pixels changed (the frame's list alone does not show it) goes into `changes`.
    void Draw(const TrailCanvas& canvas, const GameObject& object, const Affine2D& toPixels,
              const Rect& rect, int outputWidth, int outputHeight, std::uint64_t frameNumber,
              DrawList& frame, ChangedAreas& changes);

    // Every picture is drawn again from its points (the render targets lost their pixels).
    void Invalidate();
    void Evict(std::uint64_t unusedSince);
    void Clear() { layers.clear(); }

private:
    struct Drawn {
        std::uint64_t serial;
        Color color;
        float width;
        std::size_t points;
    };
    struct Seen {
        std::uint64_t serial;
        std::size_t points;
    };
    struct Layer {
        CachedTexture picture;
        Affine2D toPixels;
        std::vector<Drawn> drawn;  // what the picture holds, a prefix of the trails
        std::vector<Seen> seen;    // the trails' lengths in the last frame
        bool stale = true;
    };
    struct Live {
        const TrailRenderer* trail;
        Vec2 origin;  // where the trail's points are measured from, in the canvas's own space
        bool growing;
    };

    void Collect(const GameObject& object, const Rect& rect, Layer& layer);
    bool Prepare(Layer& layer, int width, int height);
    bool StillAppends(const Layer& layer) const;
    // Segments and round joins of points [from, end) of a trail, and the segment leading to them.
    void AddStroke(const Live& trailOn, const Affine2D& toPixels, std::size_t from,
                   std::uint64_t frameNumber, DrawList& out);
    void Flush(Layer& layer, bool clearFirst);

    SDL_Renderer* renderer;
    ShapeCache& shapes;
    RenderStats& stats;
    std::map<std::uint64_t, Layer> layers;
    std::vector<Live> live;  // the trails of the canvas being drawn
    DrawList strokes;        // what goes into a picture in one frame
};

}  // namespace engine
