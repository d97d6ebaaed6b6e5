#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "support/FixtureData.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using testing_support::RunCommand;

// `cmake --install` into a fresh prefix, as a package or a player would install the game.
class InstalledGame : public ::testing::Test {
protected:
    void SetUp() override {
        std::string output;
        ASSERT_EQ(RunCommand(std::string(TAVRIN_CMAKE_COMMAND) + " --install " + TAVRIN_BINARY_DIR +
                                 " --prefix " + prefix,
                             dir.File("install.txt"), output),
                  0)
            << output;
    }

    testing_support::TempDir dir;
    std::string prefix = dir.File("usr");
    std::string executable = prefix + "/bin/tavrin";
};

TEST_F(InstalledGame, PutsEachFileWhereTheDesktopLooksForIt) {
    for (const char* file :
         {"bin/tavrin", "share/tavrin/tavrin-data.zip", "share/applications/tavrin.desktop",
          "share/icons/hicolor/scalable/apps/tavrin.svg",
          "share/icons/hicolor/256x256/apps/tavrin.png",
          "share/metainfo/com.tavrin.game.metainfo.xml", "share/man/man6/tavrin.6.gz"})
        EXPECT_TRUE(fs::is_regular_file(prefix + "/" + file)) << file;
    // The PNG icon is 256 pixels square: the width and height of its header.
    const std::string png = ReadText(prefix + "/share/icons/hicolor/256x256/apps/tavrin.png");
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\1\0\0\0\1\0", 8));
}

// The installed copy has only its archive: a whole walk through the menus reads every kind of
// packaged file (texts, catalogue, pictures, sounds, fonts) from it, and none is missing.
TEST_F(InstalledGame, PlaysFromItsDataArchiveWhereverThePrefixIs) {
    EXPECT_FALSE(fs::exists(prefix + "/bin/data"));
    const std::string moved = dir.File("elsewhere");
    fs::rename(prefix, moved);
    const std::string game = moved + "/bin/tavrin";

    std::string output;
    EXPECT_EQ(RunCommand(game + " --version", dir.File("version.txt"), output), 0);
    EXPECT_EQ(output, std::string("tavrin ") + TAVRIN_VERSION_TEXT + "\n");

    const std::string command =
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
        "ASAN_OPTIONS=detect_leaks=0 " +
        game + " --headless --fixed-dt 0.0333 --lang en --seed 7 " + "--save-dir " +
        dir.File("save") + " --script " + TAVRIN_SOURCE_DIR + "/tests/e2e/menus_walk.txt";
    EXPECT_EQ(RunCommand(command, dir.File("run.txt"), output), 0) << output;
    EXPECT_EQ(output.find("Cannot"), std::string::npos) << output;
}

// A prefix without its data archive: the game says so in its window and on the terminal, and a
// run that wrote nothing leaves no folder in the player's home.
TEST_F(InstalledGame, WithoutItsDataItSaysSoAndCreatesNoFolder) {
    fs::remove(prefix + "/share/tavrin/tavrin-data.zip");
    const std::string home = dir.File("home");
    fs::create_directory(home);
    fixtures::WriteFile(
        dir.File("missing.txt"),
        "wait 1\nexpect-text Canvas/Error \"Some of the game's files are missing or "
        "damaged. Please reinstall the game.\\ntavrin-data.zip: missing\"\nquit\n");
    std::string output;
    EXPECT_EQ(RunCommand("env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME=" + home +
                             " ASAN_OPTIONS=detect_leaks=0 " + executable +
                             " --headless --fixed-dt 0.0333 --lang en --script " +
                             dir.File("missing.txt"),
                         dir.File("run.txt"), output),
              1);
    EXPECT_EQ(output.find("expect-text"), std::string::npos) << output;
    EXPECT_NE(output.find("no game data at " + prefix + "/share/tavrin/tavrin-data.zip"),
              std::string::npos)
        << output;
    for (const auto& entry : fs::recursive_directory_iterator(home))
        ADD_FAILURE() << "written in the home folder: " << entry.path();
}

// --help points at the scripting guide installed beside the game.
TEST_F(InstalledGame, HelpPointsAtTheInstalledScriptingGuide) {
    std::string help;
    ASSERT_EQ(RunCommand(executable + " --help", dir.File("help.txt"), help), 0);
    const std::string guide = prefix + "/share/doc/tavrin/scripting.md";
    EXPECT_NE(help.find("see " + guide), std::string::npos) << help;
    EXPECT_EQ(ReadText(guide), ReadText(std::string(TAVRIN_SOURCE_DIR) + "/docs/scripting.md"));
}

// The man page documents every option that --help lists.
TEST_F(InstalledGame, ManPageNamesEveryOptionOfHelp) {
    std::string help;
    ASSERT_EQ(RunCommand(executable + " --help", dir.File("help.txt"), help), 0);
    std::string man;
    ASSERT_EQ(
        RunCommand("gzip -dc " + prefix + "/share/man/man6/tavrin.6.gz", dir.File("man.txt"), man),
        0);
    const std::regex option("--[a-z-]+");
    int options = 0;
    for (auto it = std::sregex_iterator(help.begin(), help.end(), option);
         it != std::sregex_iterator(); ++it, ++options) {
        std::string escaped;  // roff writes a dash as "\-"
        for (char c : it->str()) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(man.find(escaped), std::string::npos) << it->str();
    }
    EXPECT_GT(options, 0) << help;
}

}  // namespace
