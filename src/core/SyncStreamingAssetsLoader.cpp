#include "core/SyncStreamingAssetsLoader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace core {
namespace {
// Ordinal comparison ignoring case: entry names are compared byte by byte, ASCII letters folded.
unsigned char Folded(char c) {
    return static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
}
}  // namespace

std::size_t SyncStreamingAssetsLoader::IgnoreCaseHash::operator()(const std::string& name) const {
    std::uint64_t hash = 14695981039346656037ull;  // 64-bit FNV-1a, whatever size_t's width
    for (char c : name) hash = (hash ^ Folded(c)) * 1099511628211ull;
    return static_cast<std::size_t>(hash);
}

bool SyncStreamingAssetsLoader::IgnoreCaseEqual::operator()(const std::string& a,
                                                            const std::string& b) const {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return Folded(x) == Folded(y); });
}

SyncStreamingAssetsLoader::SyncStreamingAssetsLoader(std::string path)
    : archivePath(std::move(path)) {}

bool SyncStreamingAssetsLoader::Init(std::string& error) {
    _entries.clear();
    if (!_zipFile.Open(archivePath, error)) return false;
    for (const engine::Zip::Entry& entry : _zipFile.entries()) {
        // A folder is not a packaged file: asking for one gives no result.
        if (!entry.name.starts_with(ASSETS_FOLDER) || entry.name.ends_with('/')) continue;
        if (!_entries.try_emplace(entry.name, Entry{entry.index, entry.size}).second)
            engine::Log::Warning(archivePath, ": ", entry.name,
                                 " repeats an earlier name (case ignored); the first one is read");
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> SyncStreamingAssetsLoader::Load(
    const std::string& filePath, std::string& error) {
    error.clear();
    const auto found = _entries.find(std::string(ASSETS_FOLDER) + filePath);
    if (found == _entries.end()) return std::nullopt;
    // The zip reader refuses an entry larger than a data file may be and closes the entry's
    // stream on every way out, a failed read included.
    return _zipFile.Read(found->second.index, error);
}

std::optional<engine::FileBytes> SyncStreamingAssetsLoader::Map(const std::string& filePath) {
    const auto found = _entries.find(std::string(ASSETS_FOLDER) + filePath);
    if (found == _entries.end()) return std::nullopt;
    return _zipFile.Map(found->second.index);
}

bool SyncStreamingAssetsLoader::Contains(const std::string& filePath) const {
    return _entries.contains(std::string(ASSETS_FOLDER) + filePath);
}

void SyncStreamingAssetsLoader::Close() {
    _zipFile.Close();
}

bool MountDataArchive(std::string& error) {
    const std::string& path = engine::Paths::DataPath();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        engine::PackagedFiles::Unmount();
        return true;
    }
    auto loader = std::make_unique<SyncStreamingAssetsLoader>(path);
    if (!loader->Init(error)) return false;
    engine::PackagedFiles::Mount(path, std::move(loader));
    return true;
}

}  // namespace core
