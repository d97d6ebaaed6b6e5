// A run killed without warning (SIGKILL: no quit hooks, no pause) keeps what it had settled: the
// real executable plays a level, is killed on its results, and the next start shows the stars.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/FixtureData.h"
#include "support/TempDir.h"

namespace {

std::string Script(const char* name) {
    return std::string(TAVRIN_SOURCE_DIR) + "/tests/e2e/" + name;
}

// Starts the executable on a script in `workDir` (where its screenshots go) with the saves in
// `saveDir`, its messages going to `workDir`/stderr.txt.
pid_t Spawn(const std::string& script, const std::string& workDir, const std::string& saveDir) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (chdir(workDir.c_str()) != 0) _exit(127);
    const int log = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (log >= 0) dup2(log, STDERR_FILENO);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    execl(TAVRIN_EXECUTABLE, TAVRIN_EXECUTABLE, "--headless", "--fixed-dt", "0.0333", "--lang",
          "en", "--seed", "7", "--save-dir", saveDir.c_str(), "--script", script.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
}

std::string Messages(const testing_support::TempDir& workDir) {
    return fixtures::ReadFile(workDir.File("stderr.txt"));
}

TEST(KilledRun, AKillOnTheResultsOfAWonLevelLosesNoneOfItsStars) {
    testing_support::TempDir saves, firstRun, secondRun;

    const pid_t playing = Spawn(Script("killed_after_level.txt"), firstRun.path(), saves.path());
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
        << "the first run ended on its own: " << Messages(firstRun);
    ASSERT_TRUE(std::filesystem::exists(firstRun.File("results.png")))
        << "the results never showed: " << Messages(firstRun);

    const pid_t restarted = Spawn(Script("stars_kept.txt"), secondRun.path(), saves.path());
    ASSERT_GT(restarted, 0);
    waitpid(restarted, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Messages(secondRun);
}

}  // namespace
