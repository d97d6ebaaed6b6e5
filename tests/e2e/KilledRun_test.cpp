// A run killed without warning (SIGKILL: no quit hooks, no pause) keeps what it had settled: the
// real executable plays a level, is killed on its results, and the next start shows the stars.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <sys/wait.h>

#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

using testing_support::E2eScript;
using testing_support::GameMessages;
using testing_support::SpawnScriptedGame;

TEST(KilledRun, AKillOnTheResultsOfAWonLevelLosesNoneOfItsStars) {
    testing_support::TempDir saves, firstRun, secondRun;

    const pid_t playing =
        SpawnScriptedGame(E2eScript("killed_after_level.txt"), firstRun.path(), saves.path());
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
        << "the first run ended on its own: " << GameMessages(firstRun);
    ASSERT_TRUE(std::filesystem::exists(firstRun.File("results.png")))
        << "the results never showed: " << GameMessages(firstRun);

    const pid_t restarted =
        SpawnScriptedGame(E2eScript("stars_kept.txt"), secondRun.path(), saves.path());
    ASSERT_GT(restarted, 0);
    waitpid(restarted, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << GameMessages(secondRun);
}

}  // namespace
