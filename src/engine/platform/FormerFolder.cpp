#include "engine/platform/FormerFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

bool SameBytes(const std::string& a, const std::string& b) {
    std::error_code ec;
    if (fs::equivalent(a, b, ec)) return true;
    const auto first = Files::ReadAllBytes(a);
    const auto second = Files::ReadAllBytes(b);
    return first && second && *first == *second;
}

// Across file systems: the copy appears whole (Files writes atomically) before the original goes.
bool MoveByCopy(const std::string& from, const std::string& to) {
    const auto bytes = Files::ReadAllBytes(from);
    return bytes && Files::WriteAllBytes(to, *bytes) && Files::Delete(from);
}

void MoveFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::create_directories(fs::path(to).parent_path(), ec);
    if (ec) {
        Log::Error("Cannot create the folder of ", to, ": ", ec.message(), "; ", from,
                   " stays where it is");
        return;
    }
    if (fs::exists(to, ec)) {
        if (SameBytes(from, to)) {
            Files::Delete(from);
        } else {
            Log::Warning(to, " already exists: the older ", from, " stays where it is");
        }
        return;
    }
    // A link fails where the target's name is taken, so the move never replaces a file. Should
    // the unlink fail, both names hold the same bytes and the next start removes the older.
    if (::link(from.c_str(), to.c_str()) == 0) {
        Files::Delete(from);
        Log::Info("Moved ", from, " to ", to);
        return;
    }
    if (errno == EEXIST) {
        Log::Warning(to, " appeared while moving: the older ", from, " stays where it is");
        return;
    }
    if (MoveByCopy(from, to)) {
        Log::Info("Moved ", from, " to ", to);
    } else {
        Log::Error("Cannot move ", from, " to ", to, ": ", std::strerror(errno),
                   "; it stays where it is");
    }
}
}  // namespace

void FormerFolder::MoveFiles(const std::string& former, const std::string& saveFolder,
                             const std::string& preferencesFolder) {
    std::error_code ec;
    if (!fs::is_directory(former, ec)) return;
    for (const auto& entry : fs::directory_iterator(former, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const std::string name = entry.path().filename().string();
        const std::string& folder =
            name.starts_with(Prefs::FILE_NAME) ? preferencesFolder : saveFolder;
        MoveFile(entry.path().string(), folder + "/" + name);
    }
    // Removing a folder fails harmlessly while anything is left in it.
    fs::remove(former, ec);
    fs::remove(fs::path(former).parent_path(), ec);
}

}  // namespace engine
