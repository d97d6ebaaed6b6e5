// The web build writes in memory (the browser's storage receives the copy afterwards), so a write
// is immediate and there is no worker to wait for: the browser's page runs without threads.
#include <string>
#include <vector>

#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/StorageSync.h"

namespace engine {
namespace {
bool lastFailed = false;
}

void BackgroundWriter::Write(std::string path, std::vector<std::uint8_t> bytes,
                             std::string keepPreviousAs) {
    if (!keepPreviousAs.empty() && Files::Exists(path) && !Files::Move(path, keepPreviousAs))
        Log::Warning("Cannot keep the previous ", path, " as ", keepPreviousAs);
    lastFailed = !Files::WriteAllBytes(path, bytes);
}

void BackgroundWriter::WaitUntilWritten() {}

// A store that refuses is known before the next write: the game can tell the player now.
bool BackgroundWriter::LastWriteFailed() {
    return lastFailed || !StorageSync::Usable();
}

}  // namespace engine
