// Every icon the screens ask for exists and is a plain SVG on the shared 128-unit grid, made only
// of what the game's SVG rasteriser draws: no text, no filters, no pictures, no references.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

const char* const ICONS[] = {
    "heart",      "heart_empty", "star",      "star_empty", "coin",       "padlock",
    "help_fifty", "help_vote",   "help_time", "help_skip",  "help_heart", "help_explanation",
    "pause",      "play",        "back",      "close",      "options",    "stats",
    "credits",    "share",       "shop",      "video",      "sound_on",   "sound_off",
    "music_on",   "music_off",   "language",  "iq_test",    "riddles",    "wheel",
    "quiz",       "check",       "cross",     "restart",    "next",       "home",
    "exit",       "pencil",      "eraser",    "hint",       "timer",      "trash",
    "offline",    "house_ads",   "levels",
};

}  // namespace

TEST(Icons, EachIsAPlainSvgTheRasteriserDraws) {
    for (const char* name : ICONS) {
        SCOPED_TRACE(name);
        std::ifstream in(std::string(TAVRIN_SOURCE_DIR) + "/data/sprites/icons/" + name + ".svg");
        ASSERT_TRUE(in.good()) << "missing";
        const std::string svg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

        EXPECT_EQ(svg.rfind("<svg", 0), 0u);
        EXPECT_NE(svg.find("viewBox=\"0 0 128 128\""), std::string::npos);
        EXPECT_NE(svg.find("</svg>"), std::string::npos);
        for (const char* unsupported : {"<text", "<filter", "<image", "<use", "href", "url("}) {
            EXPECT_EQ(svg.find(unsupported), std::string::npos) << unsupported;
        }
    }
}
