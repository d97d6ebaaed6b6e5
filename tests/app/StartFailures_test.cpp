// Starts that cannot go on: the real executable says why, exits with status 1 and leaves no
// folder behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/FixtureData.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

TEST(StartFailures, NoDisplayOrNoFontSaysSoAndExitsWithOne) {
    testing_support::TempDir dir;
    // Fontconfig with no font folder at all: the system has no font to offer.
    fixtures::WriteFile(dir.File("fonts.conf"),
                        "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    const std::string game = std::string("ASAN_OPTIONS=detect_leaks=0 ") + TAVRIN_EXECUTABLE +
                             " --frames 5 --save-dir " + dir.File("save");
    const struct {
        const char* what;
        std::string command;
        const char* message;
    } cases[] = {
        {"neither X11 nor Wayland, no --headless",
         "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + game,
         "No display found: set DISPLAY or WAYLAND_DISPLAY, or use --headless"},
        {"a data folder without fonts on a system without fonts",
         "FONTCONFIG_FILE=" + dir.File("fonts.conf") + " " + game + " --headless --data-dir " +
             TAVRIN_SOURCE_DIR + "/data",
         "no font found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string errors;
        EXPECT_EQ(testing_support::RunCommand(c.command, dir.File("output.txt"), errors), 1)
            << errors;
        EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
        EXPECT_FALSE(std::filesystem::exists(dir.File("save")));
    }
}

}  // namespace
