#pragma once
// The real executable (and other programs) as child processes, for tests of what only whole runs
// show: kills, signals, two copies at once, start-up failures. Shell commands whose status and
// output a test reads, and the game started in a work folder (where its screenshots go) with its
// messages in the folder's "stderr.txt".

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/TempDir.h"

namespace testing_support {

// Runs a shell command, its stdout and stderr going to `outputFile`; the exit status (-1 when a
// signal ended it), with what it printed in `output`.
int RunCommand(const std::string& command, const std::string& outputFile, std::string& output);

// Starts TAVRIN_EXECUTABLE with `arguments`; the child's pid (or -1).
pid_t SpawnGame(const std::string& workDir, const std::vector<std::string>& arguments);
// A script of tests/e2e.
std::string E2eScript(const char* name);
// Plays `script` headless with a fixed frame step, in English with seed 7, the saves in
// `saveDir`; the child's pid.
pid_t SpawnScriptedGame(const std::string& script, const std::string& workDir,
                        const std::string& saveDir);
// What the run in `workDir` printed.
std::string GameMessages(const TempDir& workDir);

// Waits until `path` exists; false when the game ended first (its wait status in `status`) or
// `seconds` went by.
bool WaitForFile(pid_t game, const std::string& path, double seconds, int& status);
// The same for at most two minutes, the status not kept.
bool WaitForFile(pid_t game, const std::string& path);
// Waits for the child to end; its exit status, or -1 when a signal ended it.
int ExitStatus(pid_t child);

}  // namespace testing_support
