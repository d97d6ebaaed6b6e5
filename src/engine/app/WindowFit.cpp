/*
 * Takes the frame off the usable area, shrinks the default size to the room left and centres it
 * there.
 */
#include "engine/app/WindowFit.h"

#include <algorithm>
#include <cstdint>

namespace engine {

ScreenArea FitWindow(const ScreenArea& usable, int defaultWidth, int defaultHeight,
                     const WindowFrame& frame) {
    const int roomWidth = std::max(1, usable.width - frame.left - frame.right);
    const int roomHeight = std::max(1, usable.height - frame.top - frame.bottom);
    // Whole pixels in 64 bits, so the shape is kept without rounding up past the room.
    const auto w = static_cast<std::int64_t>(defaultWidth);
    const auto h = static_cast<std::int64_t>(defaultHeight);
    // The tightest of three heights wins: 450x800 in a room of 900x700 gives min(800, 700, 1600) =
    // 700, then a width of 700 * 450 / 800 = 393, rounded down. Both default sizes must be above
    // zero, as each is a divisor.
    const std::int64_t height = std::min<std::int64_t>({h, roomHeight, roomWidth * h / w});
    const std::int64_t width = height * w / h;
    ScreenArea window;
    window.width = static_cast<int>(std::max<std::int64_t>(1, width));
    window.height = static_cast<int>(std::max<std::int64_t>(1, height));
    window.x = usable.x + frame.left + (roomWidth - window.width) / 2;
    window.y = usable.y + frame.top + (roomHeight - window.height) / 2;
    return window;
}

}  // namespace engine
