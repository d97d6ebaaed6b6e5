#pragma once
// The one way to the game's packaged files, whether the data is a folder or an archive. Paths
// under the data path (as Paths::Data makes them) are read from the archive mounted there, or
// from disk when the data is a folder; any other path is read from disk (a test's own fixture).
// The mounted archive is owned here and lives until it is replaced, unmounted or the game exits.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/FileBytes.h"

namespace engine {

class PackagedFiles {
public:
    // What reads the files of an archive that holds the data.
    class Archive {
    public:
        virtual ~Archive() = default;
        // The bytes of the file at `relative` ("/" separated, inside the data). Nothing with
        // `error` left empty when there is no such file; nothing with `error` set when it
        // cannot be read.
        virtual std::optional<std::vector<std::uint8_t>> Load(const std::string& relative,
                                                              std::string& error) = 0;
        virtual bool Contains(const std::string& relative) const = 0;
        // The file's bytes mapped from the archive file, when it lies there uncompressed;
        // nothing otherwise, for Load to read it.
        virtual std::optional<FileBytes> Map(const std::string& /*relative*/) {
            return std::nullopt;
        }
    };

    // Paths under `archivePath` are read from `archive` from now on; replaces an earlier one.
    static void Mount(std::string archivePath, std::unique_ptr<Archive> archive);
    static void Unmount();

    // Nothing when the file cannot be read (the reason is logged).
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::string& path);
    static std::optional<std::string> ReadAllText(const std::string& path);
    // Whether anything is at `path`, readable or not: tells a missing file from a damaged one.
    static bool Exists(const std::string& path);
    // The same bytes for a reader that keeps them (a font, music): a file on disk is mapped
    // rather than copied.
    static std::optional<FileBytes> Open(const std::string& path);
};

}  // namespace engine
