/*
 * Gathers changed boxes in a fixed array and turns them into whole-pixel rectangles for drawing.
 * Add stores a box, or widens an existing one when the array is full, and Absorb then merges
 * neighbours while that is cheap. ClipTo derives the rectangles that count, rect and pixelCount
 * report, so these are stale until it runs. Clear starts the next round.
 */
#include "engine/render/ChangedAreas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Drawing a rectangle on its own costs a pass over the whole draw list; two boxes are drawn as
// one when that adds fewer pixels than this.
constexpr float MERGE_SLACK_PIXELS = 48.0f * 48.0f;
}  // namespace

void ChangedAreas::Clear() {
    boxCount = 0;
    rectCount = 0;
    everything = false;
}

ChangedAreas::Box ChangedAreas::Union(const Box& a, const Box& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

void ChangedAreas::Add(float left, float top, float right, float bottom) {
    // Once everything is marked, single boxes no longer matter. A box of zero width or height is
    // kept, as ClipTo widens it.
    if (everything || left > right || top > bottom) return;
    const Box added{left, top, right, bottom};
    if (boxCount < MAX_AREAS) {
        boxes[boxCount++] = added;
        Absorb(boxCount - 1);
        return;
    }
    // Full: into the box it grows the least.
    std::size_t best = 0;
    float bestGrowth = INFINITY;
    for (std::size_t i = 0; i < boxCount; ++i) {
        const float growth = Union(boxes[i], added).Area() - boxes[i].Area();
        if (growth < bestGrowth) {
            bestGrowth = growth;
            best = i;
        }
    }
    boxes[best] = Union(boxes[best], added);
    Absorb(best);
}

// Every merge removes a box, so the loop ends. Two 10 by 10 boxes 20 pixels apart in a row have a
// union of 400 pixels, under 200 + 2304, and become one.
void ChangedAreas::Absorb(std::size_t index) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < boxCount; ++i) {
            if (i == index) continue;
            const Box joined = Union(boxes[index], boxes[i]);
            if (joined.Area() > boxes[index].Area() + boxes[i].Area() + MERGE_SLACK_PIXELS)
                continue;
            boxes[index] = joined;
            Remove(i);
            if (index == boxCount) index = i;  // the last box moved into the hole
            merged = true;
            // The search starts over, because the grown box may now suit one it passed by before.
            break;
        }
    }
}

// Fills the hole with the last box, so order is not kept and an index to that last box must be
// corrected by the caller.
void ChangedAreas::Remove(std::size_t index) {
    boxes[index] = boxes[boxCount - 1];
    --boxCount;
}

void ChangedAreas::ClipTo(const SDL_Rect& bounds) {
    rectCount = 0;
    for (std::size_t i = 0; i < boxCount; ++i) {
        const Box& b = boxes[i];
        // Rounds outwards, then adds the extra pixel: 10.2 to 19.5 becomes 9 to 21, a width of 12.
        const int left = static_cast<int>(std::floor(b.left)) - 1;
        const int top = static_cast<int>(std::floor(b.top)) - 1;
        const SDL_Rect wide{left, top, static_cast<int>(std::ceil(b.right)) + 1 - left,
                            static_cast<int>(std::ceil(b.bottom)) + 1 - top};
        if (SDL_IntersectRect(&wide, &bounds, &rects[rectCount])) ++rectCount;
    }
}

// Rectangles may still overlap where merging cost too much, and shared pixels then count once for
// each.
long long ChangedAreas::pixelCount() const {
    long long pixels = 0;
    for (std::size_t i = 0; i < rectCount; ++i)
        pixels += static_cast<long long>(rects[i].w) * rects[i].h;
    return pixels;
}

}  // namespace engine
