// The default window on a real X11 display (a private Xvfb server of the screen's size): the
// largest 9:16 window up to 450x800 that fits the screen. The screenshot is the window's size.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "support/FixtureData.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

// Width and height from a PNG's header.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::string& png) {
    if (png.size() < 24) return {0, 0};
    const auto word = [&png](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(png[at + i]);
        return value;
    };
    return {word(16), word(20)};
}

TEST(DesktopWindow, TheDefaultWindowIsTheLargestThatFitsTheScreen) {
    if (std::system("command -v Xvfb >/dev/null") != 0) GTEST_SKIP() << "no Xvfb (package xvfb)";
    const struct {
        const char* screen;
        std::uint32_t width, height;
    } cases[] = {{"1366x768", 432, 768}, {"1920x1080", 450, 800}, {"1024x600", 337, 600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        testing_support::TempDir dir;
        fixtures::WriteFile(dir.File("shot.txt"),
                            "wait 0.5\nshot " + dir.File("window.png") + "\nquit\n");
        // -displayfd picks a free display and writes its number once the server is ready.
        const std::string display = dir.File("display");
        fixtures::WriteFile(
            dir.File("run.sh"),
            "Xvfb -displayfd 3 -screen 0 " + std::string(c.screen) + "x24 -nolisten tcp 3>" +
                display + " 2>/dev/null &\nxvfb=$!\ntrap 'kill $xvfb' EXIT\n" +
                "for i in $(seq 100); do [ -s " + display + " ] && break; sleep 0.1; done\n" +
                "DISPLAY=:$(cat " + display + ") env -u SDL_VIDEODRIVER " +
                "ASAN_OPTIONS=detect_leaks=0 " + TAVRIN_EXECUTABLE + " --fixed-dt 0.0333 " +
                "--save-dir " + dir.File("save") + " --script " + dir.File("shot.txt") + "\n");
        std::string output;
        ASSERT_EQ(testing_support::RunCommand("bash " + dir.File("run.sh"), dir.File("output.txt"),
                                              output),
                  0)
            << output;
        const auto [width, height] = PngSize(fixtures::ReadFile(dir.File("window.png")));
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
}

}  // namespace
