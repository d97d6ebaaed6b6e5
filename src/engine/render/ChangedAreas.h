#pragma once
// The places of a frame that can differ from the picture on screen, as a few rectangles of
// output pixels: what changed is added box by box, and boxes that touch, or that cost little more
// drawn as one, merge. Drawing only inside them then costs in proportion to what changed (a stroke
// growing at one end of the screen and a timer turning at the other are two small rectangles, not
// one spanning both). Kept by the renderer from frame to frame; allocates nothing.

#include <SDL.h>

#include <array>
#include <cstddef>

namespace engine {

class ChangedAreas {
public:
    static constexpr std::size_t MAX_AREAS = 8;

    void Clear();
    // A box of output pixels, from its top-left to its bottom-right corner.
    void Add(float left, float top, float right, float bottom);
    // Everything may differ (the frame is drawn whole).
    void AddEverything() { everything = true; }

    bool all() const { return everything; }
    // The rectangles, a pixel wider on every side (edges blend with their neighbours), cut to
    // `bounds`; those left empty are dropped. Call once, after the last Add.
    void ClipTo(const SDL_Rect& bounds);
    std::size_t count() const { return rectCount; }
    const SDL_Rect& rect(std::size_t index) const { return rects[index]; }
    long long pixelCount() const;

private:
    struct Box {
        float left, top, right, bottom;
        float Area() const { return (right - left) * (bottom - top); }
    };
    static Box Union(const Box& a, const Box& b);
    // Merges `index` with every box it should go with, until none is left.
    void Absorb(std::size_t index);
    void Remove(std::size_t index);

    std::array<Box, MAX_AREAS> boxes{};
    std::size_t boxCount = 0;
    std::array<SDL_Rect, MAX_AREAS> rects{};
    std::size_t rectCount = 0;
    bool everything = false;
};

}  // namespace engine
