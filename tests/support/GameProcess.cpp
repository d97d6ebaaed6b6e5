/*
 * Starts child processes with fork and exec and hands their pids to the caller, who owns them from
 * then on. A child can be reaped just once: WaitForFile does it when the game ends before the file
 * appears, otherwise ExitStatus does. The child sends its stderr to a log in its work folder,
 * which GameMessages reads back.
 */
#include "support/GameProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/FixtureData.h"

namespace testing_support {

int RunCommand(const std::string& command, const std::string& outputFile, std::string& output) {
    const int status = std::system((command + " >" + outputFile + " 2>&1").c_str());
    std::ostringstream text;
    text << std::ifstream(outputFile).rdbuf();
    output = text.str();
    // The result of system() is a wait status, so the exit code has to be unpacked from it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

pid_t SpawnGame(const std::string& workDir, const std::vector<std::string>& arguments) {
    const pid_t pid = fork();
    // The parent, or a failed fork with -1, leaves here. The child must never return, or a second
    // copy of the test program would carry on.
    if (pid != 0) return pid;
    if (chdir(workDir.c_str()) != 0) _exit(127);
    // The name is relative, so this has to follow the chdir.
    const int log = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (log >= 0) dup2(log, STDERR_FILENO);
    // The graphics driver keeps a few allocations until the process ends.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    std::vector<char*> argv{const_cast<char*>(TAVRIN_EXECUTABLE)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(TAVRIN_EXECUTABLE, argv.data());
    // Reached only when execv fails.
    _exit(127);
}

std::string E2eScript(const char* name) {
    return std::string(TAVRIN_SOURCE_DIR) + "/tests/e2e/" + name;
}

pid_t SpawnScriptedGame(const std::string& script, const std::string& workDir,
                        const std::string& saveDir) {
    return SpawnGame(workDir, {"--headless", "--fixed-dt", "0.0333", "--lang", "en", "--seed", "7",
                               "--save-dir", saveDir, "--script", script});
}

std::string GameMessages(const TempDir& workDir) {
    return fixtures::ReadFile(workDir.File("stderr.txt"));
}

bool WaitForFile(pid_t game, const std::string& path, double seconds, int& status) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!std::filesystem::exists(path)) {
        // WNOHANG gives 0 while the game runs. A match reaps it, so a later ExitStatus would
        // return -1.
        if (waitpid(game, &status, WNOHANG) == game) return false;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

bool WaitForFile(pid_t game, const std::string& path) {
    int status = 0;
    return WaitForFile(game, path, 120, status);
}

int ExitStatus(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace testing_support
