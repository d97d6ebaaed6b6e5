/*
 * Sends each read either to the mounted archive or to the disk, judging by the path's prefix
 * alone. Mount and Unmount set the one shared archive that the reading calls consult. Disk paths
 * under the data folder are checked by PackagedPath before they are opened, and Open falls back to
 * a full read when a file cannot be mapped.
 */
#include "engine/platform/PackagedFiles.h"

#include <filesystem>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/PackagedPath.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {
struct Mounted {
    // The closing "/" keeps "/g/data.pak2/x" from matching an archive at "/g/data.pak".
    std::string prefix;  // the archive's path followed by "/"
    std::unique_ptr<PackagedFiles::Archive> archive;
};
Mounted mounted;
}  // namespace

void PackagedFiles::Mount(std::string archivePath, std::unique_ptr<Archive> archive) {
    // The assignment destroys the archive mounted before.
    mounted = {std::move(archivePath) + "/", std::move(archive)};
}

void PackagedFiles::Unmount() {
    mounted = {};
}

namespace {
bool InArchive(const std::string& path) {
    return mounted.archive && path.starts_with(mounted.prefix);
}

// A path into the data folder that a data file named must stay inside it and name a regular
// file; the archive holds only its own entries.
bool MayReadFromDisk(const std::string& path) {
    const std::string& folder = Paths::DataPath();
    // The separator test keeps "/g/database/x" from counting as inside "/g/data"; paths outside
    // the folder pass unchecked.
    if (path.size() > folder.size() + 1 && path.starts_with(folder) && path[folder.size()] == '/') {
        std::string reason;
        if (!PackagedPath::Resolve(folder, std::string_view(path).substr(folder.size() + 1),
                                   reason)) {
            Log::Warning("Cannot read ", path, " (", reason, ")");
            return false;
        }
    }
    return true;
}
}  // namespace

std::optional<std::vector<std::uint8_t>> PackagedFiles::ReadAllBytes(const std::string& path) {
    if (!InArchive(path)) {
        if (!MayReadFromDisk(path)) return std::nullopt;
        return Files::ReadAllBytes(path);
    }
    std::string error;
    std::optional<std::vector<std::uint8_t>> bytes =
        mounted.archive->Load(path.substr(mounted.prefix.size()), error);
    if (!bytes)
        Log::Warning("Cannot read ", path, ": ", error.empty() ? "not in the archive" : error);
    return bytes;
}

bool PackagedFiles::Exists(const std::string& path) {
    if (InArchive(path)) return mounted.archive->Contains(path.substr(mounted.prefix.size()));
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

std::optional<FileBytes> PackagedFiles::Open(const std::string& path) {
    if (InArchive(path)) {
        // An entry that cannot be mapped is no error: control drops to ReadAllBytes below, which
        // loads it or logs why not.
        if (std::optional<FileBytes> mapped =
                mounted.archive->Map(path.substr(mounted.prefix.size())))
            return mapped;
    } else {
        // FileBytes::Map gets the path directly, so the check has to come before it.
        if (!MayReadFromDisk(path)) return std::nullopt;
        if (std::optional<FileBytes> mapped = FileBytes::Map(path)) return mapped;
    }
    std::optional<std::vector<std::uint8_t>> bytes = ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    return FileBytes(std::move(*bytes));
}

std::optional<std::string> PackagedFiles::ReadAllText(const std::string& path) {
    auto bytes = ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    // The bytes are copied as they are, with no decoding and no change of line ends.
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace engine
