#pragma once
// Reads packaged files straight from the game's data archive, where they lie under "assets/":
// Init indexes the archive once, then Load gives a file's bytes by its path inside the data
// ("lang_en.json"), the name's case ignored. Owned by the packaged-file access point while the
// data is an archive, until the game exits. One thread: every load shares the archive's stream.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/PackagedFiles.h"
#include "engine/platform/Zip.h"

namespace core {

class SyncStreamingAssetsLoader final : public engine::PackagedFiles::Archive {
public:
    struct Entry {
        std::int64_t index;  // in the archive's central directory
        std::int64_t size;   // uncompressed, in bytes
    };

    static constexpr std::string_view ASSETS_FOLDER = "assets/";

    explicit SyncStreamingAssetsLoader(std::string archivePath);

    // Opens the archive and indexes the files under "assets/". False, with `error` set, when the
    // file is missing or not a zip archive.
    bool Init(std::string& error);
    // Nothing with `error` empty for a path that is not a packaged file (a folder included);
    // nothing with `error` set when the entry is damaged or too large to hold in memory.
    std::optional<std::vector<std::uint8_t>> Load(const std::string& filePath,
                                                  std::string& error) override;
    bool Contains(const std::string& filePath) const override;
    // A file stored uncompressed, mapped from the archive (see engine::Zip::Map).
    std::optional<engine::FileBytes> Map(const std::string& filePath) override;
    void Close();

private:
    struct IgnoreCaseHash {
        std::size_t operator()(const std::string& name) const;
    };
    struct IgnoreCaseEqual {
        bool operator()(const std::string& a, const std::string& b) const;
    };

    std::string archivePath;
    std::unordered_map<std::string, Entry, IgnoreCaseHash, IgnoreCaseEqual> _entries;
    engine::Zip _zipFile;  // holds the archive's file stream from Init to Close
};

// When the data path is an archive file, indexes it and sends every packaged read there; a data
// folder needs nothing. False, with `error` set, when the archive cannot be opened.
bool MountDataArchive(std::string& error);

}  // namespace core
