#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include "support/TempDir.h"

namespace {

// The real executable plays a script against a fresh save; the script's own checks decide.
TEST(MenusWalk, FromStartUpThroughTheMenusToALevelButton) {
    testing_support::TempDir dir;
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 ") + TAVRIN_EXECUTABLE +
                                " --headless --fixed-dt 0.0333 --lang en --save-dir " + dir.path() +
                                " --script " + TAVRIN_SOURCE_DIR + "/tests/e2e/menus_walk.txt 2>" +
                                dir.File("stderr.txt");
    const int status = std::system(command.c_str());
    std::ifstream errors(dir.File("stderr.txt"));
    std::stringstream text;
    text << errors.rdbuf();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << text.str();
}

}  // namespace
