#include "engine/platform/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/platform/Log.h"

namespace engine {
namespace {
bool heldElsewhere = false;
int lockFd = -1;  // open for the rest of the run: closing it would release the lock
}  // namespace

bool SaveFolderLock::Take(const std::string& folder) {
    const std::string path = folder + "/" + FILE_NAME;
    // The lock is the first thing a playing copy writes: its folder comes with it.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Log::Warning("Cannot open the lock file ", path, ": ", std::strerror(errno),
                     "; the save folder is used without a lock");
        return true;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const bool taken = errno == EWOULDBLOCK;
        if (!taken)
            Log::Warning("Cannot lock ", path, ": ", std::strerror(errno),
                         "; the save folder is used without a lock");
        ::close(fd);
        heldElsewhere = taken;
        return !taken;
    }
    if (lockFd >= 0) ::close(lockFd);
    lockFd = fd;
    heldElsewhere = false;
    return true;
}

bool SaveFolderLock::HeldElsewhere() {
    return heldElsewhere;
}

}  // namespace engine
