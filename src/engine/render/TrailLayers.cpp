/*
 * Keeps a picture of the settled trails of each canvas and extends it with new strokes where it
 * can. Draw collects the active trails, decides between extending and redrawing, gathers strokes,
 * flushes them into the texture and then adds the picture and the unsettled trails to the frame.
 * The members live and strokes are scratch space for the canvas in hand, so Collect has to run
 * before StillAppends and the stroke loops.
 */
#include "engine/render/TrailLayers.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TrailCanvas.h"
#include "engine/ui/TrailRenderer.h"

namespace engine {
namespace {
// The comparison is exact, so even a tiny shift of the canvas redraws its picture.
bool SameMap(const Affine2D& x, const Affine2D& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

SDL_Vertex Vertex(Vec2 p, SDL_Color color, float u, float v) {
    return {{p.x, p.y}, color, {u, v}};
}
}  // namespace

void TrailLayers::Draw(const TrailCanvas& canvas, const GameObject& object,
                       const Affine2D& toPixels, const Rect& rect, int outputWidth,
                       int outputHeight, std::uint64_t frameNumber, DrawList& frame,
                       ChangedAreas& changes) {
    // A canvas seen for the first time gets a new layer here, which starts stale and so is drawn
    // in full.
    Layer& layer = layers[canvas.serial()];
    layer.picture.lastUsed = frameNumber;
    Collect(object, rect, layer);
    // Prepare stands first because it may replace the texture, and its false result forces the
    // full redraw that fills the new one. StillAppends compares the trails just collected with
    // what the picture holds.
    const bool full = !Prepare(layer, outputWidth, outputHeight) || layer.stale ||
                      !SameMap(layer.toPixels, toPixels) || !StillAppends(layer);
    layer.toPixels = toPixels;
    // Reset before Flush, which sets it again when it cannot bind the texture, so that the next
    // frame redraws everything.
    layer.stale = false;

    // Trails go into the picture in order, each once it stands still or has grown long; the
    // first one still growing and those after it are drawn into the frame instead.
    strokes.Clear();
    if (full) layer.drawn.clear();
    std::size_t settled = 0;
    // Without a texture nothing settles. Prepare has then returned false and the drawn list is
    // empty, so the last loop puts the trails into the frame from their first point.
    for (; layer.picture.texture && settled < live.size(); ++settled) {
        const Live& trail = live[settled];
        const std::size_t count = trail.trail->points().size();
        const std::size_t from = settled < layer.drawn.size() ? layer.drawn[settled].points : 0;
        // With 300 points in the picture, a growing trail of 556 has 256 new ones and stays live;
        // at 557 all 257 go into the picture and the loop moves on to the next trail.
        if (trail.growing && count - from <= MAX_LIVE_POINTS) break;
        if (count > from) AddStroke(trail, toPixels, from, frameNumber, strokes);
        const Drawn now{trail.trail->serial(), trail.trail->color, trail.trail->width, count};
        if (settled < layer.drawn.size())
            layer.drawn[settled] = now;
        else
            layer.drawn.push_back(now);
    }
    // A full redraw is flushed even without strokes, because the old pixels still have to be
    // cleared.
    const bool changed = full || strokes.vertexCount() > 0;
    if (layer.picture.texture && changed) Flush(layer, full);
    // Strokes added to the picture change it only where they lie.
    if (full)
        changes.AddEverything();
    else
        strokes.AddBounds(changes);

    if (layer.picture.texture) {
        const float w = static_cast<float>(outputWidth);
        const float h = static_cast<float>(outputHeight);
        const SDL_Color white{0xFF, 0xFF, 0xFF, 0xFF};
        const SDL_Vertex corners[4] = {
            Vertex({0.0f, 0.0f}, white, 0.0f, 0.0f), Vertex({w, 0.0f}, white, 1.0f, 0.0f),
            Vertex({w, h}, white, 1.0f, 1.0f), Vertex({0.0f, h}, white, 0.0f, 1.0f)};
        frame.AddPolygon(layer.picture.texture, false, corners, 4);
    }
    // These come after the picture in the list and so lie on top of it. A trail behind the first
    // growing one may already be wholly in the picture from earlier frames; its start then equals
    // its length and no stroke is added.
    for (std::size_t i = settled; i < live.size(); ++i) {
        const std::size_t from = i < layer.drawn.size() ? layer.drawn[i].points : 0;
        AddStroke(live[i], toPixels, from, frameNumber, frame);
    }
}

void TrailLayers::Collect(const GameObject& object, const Rect& rect, Layer& layer) {
    live.clear();
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        const GameObject& child = object.child(i);
        if (!child.activeInHierarchy() || child.isDestroyed()) continue;
        const auto* trail = child.GetComponent<TrailRenderer>();
        // Skipping empty trails lets AddStroke read a first point without checking.
        if (!trail || trail->points().empty()) continue;
        // A point-anchored child: its positions count from its anchor in the canvas's rectangle.
        const RectTransform& rt = child.rectTransform();
        live.push_back({trail, rect.Min() + rt.anchorMin * rect.Size(), true});
    }
    // A trail is growing unless it had the same length in the last frame. Usually each stands
    // where it stood; after an erase the others are looked for.
    for (std::size_t i = 0; i < live.size(); ++i) {
        // Matched by serial, first at the same index, then anywhere. A trail with no match counts
        // as growing, so one that arrives with 10 points settles in the next frame if it still has
        // 10.
        const std::uint64_t serial = live[i].trail->serial();
        const Seen* last =
            i < layer.seen.size() && layer.seen[i].serial == serial ? &layer.seen[i] : nullptr;
        for (std::size_t k = 0; !last && k < layer.seen.size(); ++k)
            if (layer.seen[k].serial == serial) last = &layer.seen[k];
        live[i].growing = !last || last->points != live[i].trail->points().size();
    }
    // Replaced after the comparison, since the loop above still needs the lengths of the last
    // frame.
    layer.seen.clear();
    for (const Live& trail : live)
        layer.seen.push_back({trail.trail->serial(), trail.trail->points().size()});
}

// True means that the existing texture was kept with its pixels. A new texture and a failed
// creation both give false, and the caller tells them apart by the texture pointer; after a
// failure the null pointer makes the next call try again.
bool TrailLayers::Prepare(Layer& layer, int width, int height) {
    CachedTexture& picture = layer.picture;
    if (picture.texture && picture.width == width && picture.height == height) return true;
    if (picture.texture) SDL_DestroyTexture(picture.texture);
    picture.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_TARGET, width, height);
    picture.width = width;
    picture.height = height;
    if (!picture.texture) {
        Log::Error("Cannot make the picture of a trail canvas: ", SDL_GetError());
        return false;
    }
    ++stats.texturesCreated;
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    return false;
}

// Recorded trails must still lead the list, in the same order, with the same colour and width and
// no fewer points. With serials 1, 2 recorded, 1, 2, 3 can be appended to, while 2, 3 forces a
// redraw.
bool TrailLayers::StillAppends(const Layer& layer) const {
    if (live.size() < layer.drawn.size()) return false;
    for (std::size_t i = 0; i < layer.drawn.size(); ++i) {
        const Drawn& d = layer.drawn[i];
        const TrailRenderer& t = *live[i].trail;
        if (t.serial() != d.serial || !(t.color == d.color) || t.width != d.width ||
            t.points().size() < d.points)
            return false;
    }
    return true;
}

void TrailLayers::AddStroke(const Live& trailOn, const Affine2D& toPixels, std::size_t from,
                            std::uint64_t frameNumber, DrawList& out) {
    const TrailRenderer& trail = *trailOn.trail;
    // The root of the determinant is the mean linear scale: doubling both axes gives 4, so 2, and
    // a trail of width 6 gets a radius of 6 pixels. The lower bound of 0.5 keeps thin trails one
    // pixel wide.
    const float scale = std::sqrt(std::fabs(toPixels.Determinant()));
    const float radius = std::max(0.5f, trail.width * scale * 0.5f);
    // The disc is made for a whole radius, rounded up, and scaled down to the exact one by the
    // vertices: 3.2 uses the disc of radius 4.
    const CachedTexture* disc =
        shapes.Disc(std::max(1, static_cast<int>(std::ceil(radius))), frameNumber);
    if (!disc) return;
    const SDL_Color color{trail.color.r, trail.color.g, trail.color.b, trail.color.a};
    const std::vector<Vec2>& points = trail.points();
    const auto at = [&](std::size_t k) { return toPixels.Apply(trailOn.origin + points[k]); };

    // A segment is a band across the disc's middle row (soft at both edges, solid inside); each
    // point gets the whole disc, which rounds the joins and the two ends.
    Vec2 previous = from > 0 ? at(from - 1) : at(from);
    for (std::size_t k = from; k < points.size(); ++k) {
        const Vec2 p = at(k);
        const Vec2 d = p - previous;
        const float length = d.Length();
        // Coinciding points have no direction, and dividing by their distance would spoil the
        // normal.
        if (length > 1e-3f) {
            // The normal is the step turned a quarter and scaled to the radius: a step of (4, 0)
            // with radius 2 gives (0, 2), so the band is 4 pixels wide.
            const Vec2 n = Vec2{-d.y, d.x} * (radius / length);
            const SDL_Vertex band[4] = {
                Vertex(previous + n, color, 0.0f, 0.5f), Vertex(p + n, color, 0.0f, 0.5f),
                Vertex(p - n, color, 1.0f, 0.5f), Vertex(previous - n, color, 1.0f, 0.5f)};
            out.AddPolygon(disc->texture, false, band, 4);
        }
        const SDL_Vertex dot[4] = {Vertex({p.x - radius, p.y - radius}, color, 0.0f, 0.0f),
                                   Vertex({p.x + radius, p.y - radius}, color, 1.0f, 0.0f),
                                   Vertex({p.x + radius, p.y + radius}, color, 1.0f, 1.0f),
                                   Vertex({p.x - radius, p.y + radius}, color, 0.0f, 1.0f)};
        out.AddPolygon(disc->texture, false, dot, 4);
        previous = p;
    }
}

void TrailLayers::Flush(Layer& layer, bool clearFirst) {
    // Remembered so that drawing returns to whichever target was bound before.
    SDL_Texture* screen = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, layer.picture.texture) != 0) {
        Log::Error("Cannot draw into a trail canvas: ", SDL_GetError());
        layer.stale = true;
        return;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    if (clearFirst) {
        // Cleared to full transparency, so that what lies behind the canvas shows between the
        // trails.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderClear(renderer);
    }
    strokes.Submit(renderer);
    SDL_SetRenderTarget(renderer, screen);
}

// Just marks the layers; each is redrawn when its canvas is next passed to Draw.
void TrailLayers::Invalidate() {
    for (auto& [serial, layer] : layers) layer.stale = true;
}

// The record of drawn points goes with the layer, so a canvas that returns begins with a stale
// layer and a full redraw.
void TrailLayers::Evict(std::uint64_t unusedSince) {
    std::erase_if(layers,
                  [&](const auto& entry) { return entry.second.picture.lastUsed < unusedSince; });
}

}  // namespace engine
