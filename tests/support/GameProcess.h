#pragma once
// The real executable as a child process, for tests of what only whole runs show: kills, two
// copies at once. Headless, fixed frame step, English, seed 7; its messages go to stderr.txt in
// its working folder, where its screenshots land too.

#include <sys/types.h>

#include <string>

#include "support/TempDir.h"

namespace testing_support {

// A script of tests/e2e.
std::string E2eScript(const char* name);
// Starts the game on `script` in `workDir` with the saves in `saveDir`; the child's pid.
pid_t SpawnGame(const std::string& script, const std::string& workDir, const std::string& saveDir);
// What the run in `workDir` printed.
std::string GameMessages(const TempDir& workDir);
// Waits until `file` exists or the child ends (false then), for at most two minutes.
bool WaitForFile(pid_t child, const std::string& file);
// Waits for the child to end; its exit status, or -1 when a signal ended it.
int ExitStatus(pid_t child);

}  // namespace testing_support
