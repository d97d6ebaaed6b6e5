#pragma once
// Whole-file access for the player's files and the packaged data. Writes are atomic: a
// temporary file beside the target is written, flushed and renamed over it, so a failed write
// leaves the old file whole. A write creates the file's folder when it is missing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What tells one state of a file from another without reading it: a file replaced, rewritten or
// touched gets another stamp.
struct FileStamp {
    std::uintmax_t device = 0;
    std::uintmax_t inode = 0;
    std::uintmax_t size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// A file's bytes mapped read-only, for reading a large file once from start to end without
// holding it all in memory: the part already read is given back as the reading goes on
// (Release). Unmapped when it dies.
class MappedFile {
public:
    // Nothing mapped (the reason is logged) when the path is not a regular file of at most
    // `maxSize` bytes or cannot be mapped.
    MappedFile(const std::string& path, std::uintmax_t maxSize);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    bool IsMapped() const { return mapped; }
    std::string_view Text() const { return {data, size}; }
    // The bytes before `offset` are not needed again: their memory goes back to the system.
    void Release(std::size_t offset);

private:
    const char* data = nullptr;
    std::size_t size = 0;
    std::size_t released = 0;
    bool mapped = false;
};

class Files {
public:
    // No file the game reads is near this size; a larger one is refused rather than filling memory.
    static constexpr std::uintmax_t MAX_READ_SIZE = std::uintmax_t{16} * 1024 * 1024;

    static bool Exists(const std::string& path);
    // Nothing when there is no regular file at the path.
    static std::optional<FileStamp> Stamp(const std::string& path);
    // Nothing when the path is not a regular file of at most MAX_READ_SIZE bytes or cannot be read
    // (the reason is logged).
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::string& path);
    static std::optional<std::string> ReadAllText(const std::string& path);
    // False when the file could not be written; the previous content then stays in place.
    static bool WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
    static bool WriteAllText(const std::string& path, const std::string& text);
    // True when no file is left at the path (a missing file is not an error).
    static bool Delete(const std::string& path);
    // Deletes the temporary files a write to `path` leaves when the process dies mid-way; call it
    // before the first write of a run. Nothing is removed while another copy of the game holds
    // the save folder (SaveFolderLock).
    static void RemoveTemporariesOf(const std::string& path);
    // Renames within one folder, replacing the target; false on failure.
    static bool Move(const std::string& from, const std::string& to);
    // Renames a file that cannot be used out of the way, never deleting it:
    // "Data.dat.damaged-20261223-140509", with a counter when that name is taken. The new name, or
    // nothing when it could not be renamed.
    static std::optional<std::string> SetAside(const std::string& path);

    static constexpr const char* DAMAGED_SUFFIX = ".damaged-";
};

}  // namespace engine
