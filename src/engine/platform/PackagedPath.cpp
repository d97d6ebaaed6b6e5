#include "engine/platform/PackagedPath.h"

#include <filesystem>

#include "engine/platform/Files.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Lexically: no root and no step up, whatever the file system holds.
bool StaysInside(const fs::path& relative) {
    if (relative.empty() || relative.has_root_name() || relative.has_root_directory()) return false;
    for (const fs::path& part : relative)
        if (part == "..") return false;
    return true;
}

}  // namespace

std::optional<std::string> PackagedPath::Resolve(const std::string& folder,
                                                 std::string_view relative, std::string& reason) {
    const fs::path path(relative);
    if (!StaysInside(path)) {
        reason = "the path leaves the data folder";
        return std::nullopt;
    }
    // A link inside the data folder is the installer's own (a test's folder links the built
    // data): what it leads to must still be a regular file of a sane size.
    std::error_code ec;
    const fs::path full = fs::path(folder) / path;
    const fs::file_status status = fs::status(full, ec);
    if (ec || !fs::is_regular_file(status)) {
        reason = fs::exists(status) ? "not a file" : PackagedPath::NO_SUCH_FILE;
        return std::nullopt;
    }
    const std::uintmax_t size = fs::file_size(full, ec);
    if (ec || size > Files::MAX_READ_SIZE) {
        reason = "larger than " + std::to_string(Files::MAX_READ_SIZE) + " bytes";
        return std::nullopt;
    }
    return full.string();
}

}  // namespace engine
