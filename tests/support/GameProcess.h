#pragma once
// The real executable (and other programs) as child processes: shell commands whose status and
// output a test reads, and the game started in a work folder (where its screenshots go) with its
// messages in the folder's "stderr.txt", for tests that signal or kill it.

#include <sys/types.h>

#include <string>
#include <vector>

namespace testing_support {

// Runs a shell command, its stdout and stderr going to `outputFile`; the exit status (-1 when a
// signal ended it), with what it printed in `output`.
int RunCommand(const std::string& command, const std::string& outputFile, std::string& output);

// Starts TAVRIN_EXECUTABLE with `arguments`; the child's pid (or -1).
pid_t SpawnGame(const std::string& workDir, const std::vector<std::string>& arguments);

// Waits until `path` exists; false when the game ended first (its wait status in `status`) or
// `seconds` went by.
bool WaitForFile(pid_t game, const std::string& path, double seconds, int& status);

}  // namespace testing_support
