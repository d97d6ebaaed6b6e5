#pragma once
// One copy of the game per save folder: an exclusive advisory lock on a lock file in the folder,
// taken once at start and held until the process ends, when the system releases it (a crash
// never leaves it stuck). A copy that finds the lock taken reads and writes nothing of the
// folder's files and tells the player. Process-wide state; no instances.

#include <string>

namespace engine {

class SaveFolderLock {
public:
    static constexpr const char* FILE_NAME = "tavrin.lock";

    // Takes the lock on `folder`; false when another process holds it. A folder where no lock
    // file can be opened (read-only, say) is used without one: its writes fail and are told.
    static bool Take(const std::string& folder);
    // Another process held the lock when this one asked for it.
    static bool HeldElsewhere();
};

}  // namespace engine
