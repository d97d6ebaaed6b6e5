/*
 * Wraps the POSIX and standard file calls, turning failures into false or an empty optional and
 * logging the reason for most of them. WriteAllBytes fills a temporary file, syncs it and renames
 * it over the target, so that a reader finds either the old content or the new.
 * RemoveTemporariesOf clears what an interrupted write leaves behind, and SetAside moves a file to
 * a free name. Each successful write, move or removal calls StorageSync::Changed.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/SaveFolderLock.h"
#include "engine/platform/StorageSync.h"

namespace engine {
namespace {
// Shared by WriteAllBytes, which creates these names, and RemoveTemporariesOf, which finds them
// again by this prefix: change both together.
constexpr const char* TEMP_SUFFIX = ".tmp-";

// Must be called straight after the failing call, before another one can overwrite errno.
std::string ErrnoText() {
    return std::strerror(errno);
}

// write(2) may write less than asked or be interrupted; loop until everything is out.
bool WriteFully(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; a failure here only weakens crash safety, so it is not fatal.
void SyncFolderOf(const std::string& path) {
    // A rename is recorded in the folder, not in the file, so syncing the file's own descriptor
    // does not cover it. A bare file name has no parent path and stands for the current folder.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    // Folders, pipes and devices count as absent, and so does a path that cannot be examined,
    // because the error goes to ec and not to an exception.
    return std::filesystem::is_regular_file(path, ec);
}

// On failure mapped is still unset when the constructor returns, so callers can tell a failed open
// from an empty file, which has mapped set but no data.
MappedFile::MappedFile(const std::string& path, std::uintmax_t maxSize) {
    // Non-blocking for the same reason as in ReadAllBytes: opening a pipe must not wait for a
    // writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        Log::Warning("Cannot open ", path, ": ", ErrnoText());
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::uintmax_t>(info.st_size) > maxSize) {
        Log::Warning("Cannot read ", path, ": not a file of at most ", maxSize, " bytes");
        ::close(fd);
        return;
    }
    size = static_cast<std::size_t>(info.st_size);
    // mmap fails on a length of zero, so an empty file skips it.
    if (size > 0) {
        void* at = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (at == MAP_FAILED) {
            Log::Warning("Cannot map ", path, ": ", ErrnoText());
            ::close(fd);
            size = 0;
            return;
        }
        data = static_cast<const char*>(at);
        ::madvise(at, size, MADV_SEQUENTIAL);
    }
    ::close(fd);  // the mapping stays valid
    mapped = true;
}

MappedFile::~MappedFile() {
    if (data) ::munmap(const_cast<char*>(data), size);
}

// Lets the system drop the pages before offset that a front-to-back reader has finished with. The
// addresses stay mapped, and touching them again reads from the file once more.
void MappedFile::Release(std::size_t offset) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // Rounded down to whole pages so that bytes not yet read stay in: with 4096-byte pages, offset
    // 10000 releases up to 8192.
    const std::size_t upTo = std::min(offset, size) / page * page;
    // Also ends here when offset goes backwards, which keeps the length passed to madvise from
    // wrapping.
    if (!data || upTo <= released) return;
    ::madvise(const_cast<char*>(data) + released, upTo - released, MADV_DONTNEED);
    released = upTo;
}

std::optional<FileStamp> Files::Stamp(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    // The inode is included because a file replaced by rename can keep its size yet usually has
    // another inode. Seconds and nanoseconds merge into one count: 5 s and 7 ns give 5000000007.
    return FileStamp{static_cast<std::uintmax_t>(info.st_dev),
                     static_cast<std::uintmax_t>(info.st_ino),
                     static_cast<std::uintmax_t>(info.st_size),
                     std::int64_t{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec};
}

std::optional<std::vector<std::uint8_t>> Files::ReadAllBytes(const std::string& path) {
    // Non-blocking, so a pipe put where a file should be is refused below instead of waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        Log::Warning("Cannot open ", path, ": ", ErrnoText());
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        Log::Warning("Cannot read ", path, ": not a file");
        ::close(fd);
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > MAX_READ_SIZE) {
        Log::Warning("Cannot read ", path, ": larger than ", MAX_READ_SIZE, " bytes");
        ::close(fd);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    // The size only serves as a first guess for the buffer; the loop reads until the end, so a
    // file that shrinks or grows meanwhile gives the bytes actually found.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t chunk[16 * 1024];
    while (true) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            Log::Warning("Cannot read ", path, ": ", ErrnoText());
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() + static_cast<std::size_t>(got) > MAX_READ_SIZE) {
            Log::Warning("Cannot read ", path, ": larger than ", MAX_READ_SIZE, " bytes");
            ::close(fd);
            return std::nullopt;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    ::close(fd);
    return bytes;
}

std::optional<std::string> Files::ReadAllText(const std::string& path) {
    auto bytes = ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool Files::WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    if (!StorageSync::Usable()) {
        Log::Error("Cannot write ", path, ": the storage keeps nothing");
        return false;
    }
    // The player's folders are made by the first file written into them, so a run that writes
    // nothing leaves no trace.
    if (const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        !folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            Log::Error("Cannot write ", path, ": cannot create its folder: ", ec.message());
            return false;
        }
    }
    // The temporary file sits beside the target so the final rename stays within one file system.
    std::string temp = path + TEMP_SUFFIX + "XXXXXX";
    // mkostemp replaces the six X's in place with a unique ending and creates the file, so temp
    // holds the real name from here on.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        Log::Error("Cannot write ", path, ": ", ErrnoText());
        return false;
    }
    // The data must be on disk before the rename, or a crash could leave the new name pointing at
    // incomplete content.
    bool ok = WriteFully(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // Taken now because close may change errno.
    std::string failure = ok ? "" : ErrnoText();
    // Closing can report a late write error; an earlier failure keeps its own text.
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = ErrnoText();
    }
    // rename replaces an existing target in one step. Until it succeeds the old file is untouched,
    // so a failure above costs only the temporary.
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        failure = ErrnoText();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        Log::Error("Cannot write ", path, ": ", failure);
        return false;
    }
    SyncFolderOf(path);
    StorageSync::Changed();
    return true;
}

bool Files::WriteAllText(const std::string& path, const std::string& text) {
    return WriteAllBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

bool Files::Delete(const std::string& path) {
    if (std::remove(path.c_str()) == 0) {
        StorageSync::Changed();
        return true;
    }
    // A file that is already gone counts as deleted, but nothing changed, so StorageSync is not
    // told.
    if (errno == ENOENT) return true;
    Log::Error("Cannot delete ", path, ": ", ErrnoText());
    return false;
}

// Call it only while this process has no write of the same path under way, since that write's
// temporary file matches the prefix too.
void Files::RemoveTemporariesOf(const std::string& path) {
    // They may be another copy's writes under way.
    if (SaveFolderLock::HeldElsewhere()) return;
    const std::filesystem::path target(path);
    const std::string prefix = target.filename().string() + TEMP_SUFFIX;
    std::error_code ec;
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    // A folder that does not exist sets ec and gives an empty range, so nothing is removed.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && entry.is_regular_file(ec)) {
            Log::Info("Removing ", entry.path().string(), ", left by an interrupted write");
            Delete(entry.path().string());
        }
    }
}

// Replaces an existing file at the destination without asking, and fails across file systems, as
// rename does not copy.
bool Files::Move(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) == 0) {
        StorageSync::Changed();
        return true;
    }
    Log::Error("Cannot move ", from, " to ", to, ": ", ErrnoText());
    return false;
}

std::optional<std::string> Files::SetAside(const std::string& path) {
    const LocalDateTime now = Clock::Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
    const std::string base = path + DAMAGED_SUFFIX + stamp;
    std::string aside = base;
    // Move would overwrite an earlier file set aside within the same second, so a free name is
    // sought first: the stamp alone, then with -2, -3 and so on.
    for (int n = 2; Exists(aside); ++n) aside = base + "-" + std::to_string(n);
    if (!Move(path, aside)) return std::nullopt;
    return aside;
}

}  // namespace engine
