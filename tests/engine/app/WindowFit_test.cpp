#include "engine/app/WindowFit.h"

#include <gtest/gtest.h>

namespace {

using engine::FitWindow;
using engine::ScreenArea;
using engine::WindowFrame;

// The default 450x800 window on the usable areas of common screens: the largest 9:16 window
// that fits with its frame, never larger than the default, centred in the usable area.
TEST(WindowFit, TheLargestDefaultShapedWindowThatFitsWithItsFrameCentred) {
    struct Case {
        const char* what;
        ScreenArea usable;
        WindowFrame frame;
        ScreenArea expected;
    };
    const Case cases[] = {
        {"1920x1080 less a 40-pixel panel", {0, 0, 1920, 1040}, {}, {735, 120, 450, 800}},
        {"1366x768 less a 32-pixel top bar", {0, 32, 1366, 736}, {}, {476, 32, 414, 736}},
        {"the same with a 37-pixel title bar",
         {0, 32, 1366, 736},
         {37, 0, 0, 0},
         {486, 69, 393, 699}},
        {"borders all round", {0, 0, 1280, 800}, {30, 2, 2, 2}, {424, 30, 432, 768}},
        {"a second display to the right", {1920, 0, 1080, 1920}, {}, {2235, 560, 450, 800}},
        {"a narrow tall area", {0, 0, 300, 1200}, {}, {0, 333, 299, 533}},
        {"a frame larger than the screen", {0, 0, 10, 10}, {20, 0, 20, 0}, {4, 20, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScreenArea window = FitWindow(c.usable, 450, 800, c.frame);
        EXPECT_EQ(window.x, c.expected.x);
        EXPECT_EQ(window.y, c.expected.y);
        EXPECT_EQ(window.width, c.expected.width);
        EXPECT_EQ(window.height, c.expected.height);
        // Whole: the window and its frame stay inside the usable area.
        if (c.usable.width > 10) {
            EXPECT_GE(window.y - c.frame.top, c.usable.y);
            EXPECT_LE(window.y + window.height + c.frame.bottom, c.usable.y + c.usable.height);
            EXPECT_GE(window.x - c.frame.left, c.usable.x);
            EXPECT_LE(window.x + window.width + c.frame.right, c.usable.x + c.usable.width);
        }
    }
}

}  // namespace
