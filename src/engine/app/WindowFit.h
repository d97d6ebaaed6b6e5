#pragma once
// Where a window of the default size opens on a desktop: the largest window of the default's
// shape, no larger than the default, that fits with its frame (title bar and borders) in the
// display's usable area (the screen less its panels), centred there. Pure arithmetic on
// screen pixels, so SdlPlatform asks it again once the window manager has told the frame.

namespace engine {

struct ScreenArea {
    int x = 0, y = 0, width = 0, height = 0;
};

struct WindowFrame {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// The window's inner area (what SDL positions and sizes), at least one pixel each way.
ScreenArea FitWindow(const ScreenArea& usable, int defaultWidth, int defaultHeight,
                     const WindowFrame& frame = {});

}  // namespace engine
