#pragma once
// Writes files on a worker thread, so the frame never waits for the disk: each job may first
// keep the previous file under another name, then writes the new bytes atomically (Files::
// WriteAllBytes: beside the target, synced, renamed over it). Jobs are written in the order they
// were last asked for: a job for a path still waiting is replaced by the newer one, which takes
// its place at the back, so a file asked for before another is on disk before it. A job whose
// bytes are those the file already holds writes nothing. One worker for the run, started on
// first use and stopped at exit once every job is written; a platform without threads runs each
// job at once instead (RunInline).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class BackgroundWriter {
public:
    using Bytes = std::vector<std::uint8_t>;
    // Makes a job's bytes on the worker, so the frame pays only for handing over what they are
    // made from; nothing when they cannot be made (the producer logs why: a failed write).
    using Producer = std::function<std::optional<Bytes>()>;

    // `keepPreviousAs` (may be empty): where an existing file at `path` is moved first.
    static void Write(std::string path, Bytes bytes, std::string keepPreviousAs = "");
    static void Write(std::string path, Producer produce, std::string keepPreviousAs = "");
    // Returns once every job asked for so far is on disk: before reading a file back, before
    // writing it from this thread, before quitting.
    static void WaitUntilWritten();
    // The last job for `path` that has finished could not be made or written (logged); false
    // before any has finished.
    static bool LastWriteFailed(const std::string& path);
    // The file at `path` holds `bytes` (as just read): a job with the same bytes writes nothing.
    static void KnowContent(const std::string& path, const Bytes& bytes);
    // Jobs run within Write, on the caller's thread, from now on (or again on the worker).
    static void RunInline(bool inlineJobs);
};

}  // namespace engine
