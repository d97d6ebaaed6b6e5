#pragma once
// Writes files on a worker thread, so the frame never waits for the disk: each job may first
// keep the previous file under another name, then writes the new bytes atomically (Files::
// WriteAllBytes: beside the target, synced, renamed over it), in the order the jobs were asked
// for. A job for a path still waiting is replaced by a newer one for that path. One worker for
// the run, started on first use and stopped at exit once every job is written.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class BackgroundWriter {
public:
    // `keepPreviousAs` (may be empty): where an existing file at `path` is moved first.
    static void Write(std::string path, std::vector<std::uint8_t> bytes,
                      std::string keepPreviousAs = "");
    // Returns once every job asked for so far is on disk: before reading a file back, before
    // writing it from this thread, before quitting.
    static void WaitUntilWritten();
    // The last job written could not be written (the reason is logged).
    static bool LastWriteFailed();
};

}  // namespace engine
