#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include "support/RiddleFixture.h"
#include "support/TempDir.h"

namespace {

// The real executable plays a script of tests/e2e against a fresh save; the script's own checks
// decide. Returns the exit status, with the run's messages in `errors`. dataDir: the packaged
// data to play with, the built data folder when empty.
int RunScript(const std::string& script, std::string& errors, const std::string& dataDir = "") {
    testing_support::TempDir dir;
    const std::string data = dataDir.empty() ? std::string() : " --data-dir " + dataDir;
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 ") + TAVRIN_EXECUTABLE +
                                " --headless --fixed-dt 0.0333 --lang en --seed 7 --save-dir " +
                                dir.path() + data + " --script " + TAVRIN_SOURCE_DIR +
                                "/tests/e2e/" + script + " 2>" + dir.File("stderr.txt");
    const int status = std::system(command.c_str());
    std::ifstream log(dir.File("stderr.txt"));
    std::stringstream text;
    text << log.rdbuf();
    errors = text.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(MenusWalk, FromStartUpThroughTheMenusAndTheirPanelsToALockedLevel) {
    std::string errors;
    EXPECT_EQ(RunScript("menus_walk.txt", errors), 0) << errors;
}

TEST(MenusWalk, AWonLevelShowsItsStarsOnTheListsItReturnsTo) {
    std::string errors;
    EXPECT_EQ(RunScript("level_walk.txt", errors), 0) << errors;
}

TEST(RiddlesWalk, TheFirstRiddleSolvedFromItsBoardLettersLeadsToTheSecond) {
    const fixtures::RiddleDataDir riddles;
    std::string errors;
    EXPECT_EQ(RunScript("riddles_walk.txt", errors, riddles.path()), 0) << errors;
}

}  // namespace
