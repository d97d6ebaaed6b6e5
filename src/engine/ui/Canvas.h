#pragma once
// The root of a user interface: its object (a root of the scene, named "Canvas" by convention)
// covers the whole screen, 720 units wide and as tall as the window's aspect makes it (portrait).
// Lives with its screen.

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

namespace engine {

class Canvas : public Component {
public:
    static constexpr float REFERENCE_WIDTH = 720.0f;

    // What a window wider than the canvas shows beside it, from its top colour down to its bottom
    // one: the screen's own background, so the bars read as part of the screen.
    static constexpr Color DEFAULT_BARS_COLOR{0x26, 0x32, 0x38, 0xFF};
    Color barsTop = DEFAULT_BARS_COLOR;
    Color barsBottom = DEFAULT_BARS_COLOR;

    // The canvas a window of this size in pixels shows: 720 units wide and as tall as the window,
    // a window wider than a phone at the widest portrait aspect laid out for.
    static Vec2 ForWindow(int width, int height);
    // The canvas in canvas units (the scene's canvas size).
    Vec2 size() const;

protected:
    void Awake() override;
};

}  // namespace engine
