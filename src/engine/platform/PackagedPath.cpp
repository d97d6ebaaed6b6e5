#include "engine/platform/PackagedPath.h"

#include <algorithm>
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

// After links are followed, the file is still under the folder.
bool Under(const fs::path& folder, const fs::path& file) {
    const auto [end, _] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return end == folder.end();
}
}  // namespace

std::optional<std::string> PackagedPath::Resolve(const std::string& folder,
                                                 std::string_view relative, std::string& reason) {
    const fs::path path(relative);
    if (!StaysInside(path)) {
        reason = "the path leaves the data folder";
        return std::nullopt;
    }
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(folder, ec);
    const fs::path full = fs::weakly_canonical(fs::path(folder) / path, ec);
    if (ec || !Under(root, full)) {
        reason = "the path leaves the data folder";
        return std::nullopt;
    }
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
