#include "support/GameProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "support/FixtureData.h"

namespace testing_support {

std::string E2eScript(const char* name) {
    return std::string(TAVRIN_SOURCE_DIR) + "/tests/e2e/" + name;
}

pid_t SpawnGame(const std::string& script, const std::string& workDir, const std::string& saveDir) {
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

std::string GameMessages(const TempDir& workDir) {
    return fixtures::ReadFile(workDir.File("stderr.txt"));
}

bool WaitForFile(pid_t child, const std::string& file) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!std::filesystem::exists(file)) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child ||
            std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

int ExitStatus(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace testing_support
