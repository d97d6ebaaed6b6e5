// A run killed without warning (SIGKILL: no quit hooks, no pause) keeps what it had settled: the
// real executable plays a level, is killed on its results, and the next start shows the stars.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <sys/wait.h>

#include "support/FixtureData.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

std::string Script(const char* name) {
    return std::string(TAVRIN_SOURCE_DIR) + "/tests/e2e/" + name;
}

// Plays `script` in `workDir` (where its screenshots go) with the saves in `saveDir`.
pid_t Spawn(const std::string& script, const std::string& workDir, const std::string& saveDir) {
    return testing_support::SpawnGame(
        workDir, {"--headless", "--fixed-dt", "0.0333", "--lang", "en", "--seed", "7", "--save-dir",
                  saveDir, "--script", script});
}

std::string Messages(const testing_support::TempDir& workDir) {
    return fixtures::ReadFile(workDir.File("stderr.txt"));
}

TEST(KilledRun, AKillOnTheResultsOfAWonLevelLosesNoneOfItsStars) {
    testing_support::TempDir saves, firstRun, secondRun;

    const pid_t playing = Spawn(Script("killed_after_level.txt"), firstRun.path(), saves.path());
    ASSERT_GT(playing, 0);
    // The script shows the results and takes a screenshot, then waits to be killed.
    int status = 0;
    // Still running (the screenshot came, or the time ran out): the kill comes now.
    if (testing_support::WaitForFile(playing, firstRun.File("results.png"), 120, status) ||
        waitpid(playing, &status, WNOHANG) == 0) {
        // The screenshot is written after the pending saves, so the kill may come at once.
        kill(playing, SIGKILL);
        waitpid(playing, &status, 0);
    }
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the first run ended on its own: " << Messages(firstRun);
    ASSERT_TRUE(std::filesystem::exists(firstRun.File("results.png")))
        << "the results never showed: " << Messages(firstRun);

    const pid_t restarted = Spawn(Script("stars_kept.txt"), secondRun.path(), saves.path());
    ASSERT_GT(restarted, 0);
    waitpid(restarted, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Messages(secondRun);
}

}  // namespace
