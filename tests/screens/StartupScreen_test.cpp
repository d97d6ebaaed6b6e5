// The start-up screen as a player first sees it, in the real game run headless: its very first
// frame, drawn while the game is still starting, is the screen's own background (the title coming
// in over it), never a black window.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "engine/ui/Color.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {
using engine::Color;

Color Pixel(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + std::ptrdiff_t{y} * s->pitch +
                    std::ptrdiff_t{4} * x;
    return {p[0], p[1], p[2], p[3]};
}

bool Near(Color a, Color b) {
    constexpr int TOLERANCE = 6;
    const auto close = [](int x, int y) { return std::abs(x - y) <= TOLERANCE; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

TEST(StartupScreen, TheFirstFrameShowsTheScreensBackgroundNotBlack) {
    testing_support::TempDir work, saves;
    const std::string script = work.File("first.txt"), shot = work.File("first.png");
    std::ofstream(script) << "shot " << shot << "\nquit\n";
    const pid_t game = testing_support::SpawnScriptedGame(script, work.path(), saves.path());
    ASSERT_EQ(testing_support::ExitStatus(game), 0) << testing_support::GameMessages(work);

    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded{IMG_Load(shot.c_str()),
                                                                      SDL_FreeSurface};
    ASSERT_TRUE(loaded) << IMG_GetError();
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> frame{
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
    ASSERT_TRUE(frame);
    // The background runs from indigo at the top to a deep indigo at the bottom.
    const Color top = Pixel(frame.get(), 4, 4), bottom = Pixel(frame.get(), 4, frame->h - 5);
    EXPECT_TRUE(Near(top, {0x3F, 0x51, 0xB5, 0xFF})) << "the top is " << top.ToHex();
    EXPECT_TRUE(Near(bottom, {0x28, 0x35, 0x93, 0xFF})) << "the bottom is " << bottom.ToHex();
}

}  // namespace
