// A run killed without warning (SIGKILL: no quit hooks, no pause) keeps what it had settled: the
// real executable plays a level, is killed on its results, and the next start shows the stars.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include <sys/wait.h>

#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

using testing_support::GameMessages;
using testing_support::SpawnGame;

std::string Script(const char* name) {
    return testing_support::E2eScript(name);
}

TEST(KilledRun, AKillOnTheResultsOfAWonLevelLosesNoneOfItsStars) {
    testing_support::TempDir saves, firstRun, secondRun;

    const pid_t playing =
        SpawnGame(Script("killed_after_level.txt"), firstRun.path(), saves.path());
    ASSERT_GT(playing, 0);
    // The script shows the results and takes a screenshot, then waits to be killed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    int status = 0;
    bool exited = false;
    while (!std::filesystem::exists(firstRun.File("results.png")) &&
           std::chrono::steady_clock::now() < deadline) {
        if (waitpid(playing, &status, WNOHANG) == playing) {
            exited = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!exited) {
        // The screenshot is written after the pending saves, so the kill may come at once.
        kill(playing, SIGKILL);
        waitpid(playing, &status, 0);
    }
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the first run ended on its own: " << GameMessages(firstRun);
    ASSERT_TRUE(std::filesystem::exists(firstRun.File("results.png")))
        << "the results never showed: " << GameMessages(firstRun);

    const pid_t restarted = SpawnGame(Script("stars_kept.txt"), secondRun.path(), saves.path());
    ASSERT_GT(restarted, 0);
    waitpid(restarted, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << GameMessages(secondRun);
}

}  // namespace
