#pragma once
// The real executable as a child process, for tests that signal or kill it: started in a work
// folder (where its screenshots go) with its messages in the folder's "stderr.txt".

#include <sys/types.h>

#include <string>
#include <vector>

namespace testing_support {

// Starts TAVRIN_EXECUTABLE with `arguments`; the child's pid (or -1).
pid_t SpawnGame(const std::string& workDir, const std::vector<std::string>& arguments);

// Waits until `path` exists; false when the game ended first (its wait status in `status`) or
// `seconds` went by.
bool WaitForFile(pid_t game, const std::string& path, double seconds, int& status);

}  // namespace testing_support
