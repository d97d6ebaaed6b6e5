#pragma once
// A read-only zip archive (an application package, for instance): lists its entries once when
// opened, then gives the uncompressed bytes of an entry by its central-directory index, or maps
// an entry stored uncompressed straight from the archive file. Owned
// by its user; the archive file stays open until Close or destruction. One thread at a time.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/FileBytes.h"
#include "engine/platform/Files.h"

struct zip;

namespace engine {

class Zip {
public:
    struct Entry {
        std::string name;    // full name inside the archive, "/" separated; folders end in "/"
        std::int64_t index;  // position in the central directory
        std::int64_t size;   // uncompressed size in bytes
        // Where its bytes lie in the archive file when it is stored uncompressed, else -1.
        std::int64_t storedAt = -1;
    };

    // An entry may be as large as a file of the data folder; a larger one is refused unread.
    static constexpr std::int64_t MAX_ENTRY_SIZE = static_cast<std::int64_t>(Files::MAX_READ_SIZE);
    // An archive whose entries would expand past this is refused at Open as damaged: the
    // packaged data is a few megabytes, a bomb claims gigabytes.
    static constexpr std::int64_t MAX_EXPANDED_SIZE = std::int64_t{256} * 1024 * 1024;

    Zip() = default;
    Zip(const Zip&) = delete;
    Zip& operator=(const Zip&) = delete;
    ~Zip();

    // Closes any archive already open. False, with `error` set, when the file is missing, not
    // a zip archive, or its entries claim more than MAX_EXPANDED_SIZE in all.
    bool Open(const std::string& path, std::string& error);
    void Close();
    bool isOpen() const { return archive != nullptr; }

    // In archive order, as listed by Open; empty while closed.
    const std::vector<Entry>& entries() const { return list; }

    // The entry's uncompressed bytes. Nothing, with `error` set, when the archive is closed, the
    // index is unknown, the entry is too large, or its data is damaged (the checksum is verified).
    // Memory grows with the bytes that arrive, never with the size the archive claims.
    std::optional<std::vector<std::uint8_t>> Read(std::int64_t index, std::string& error) const;
    // The bytes of an entry stored uncompressed, mapped from the archive file for a reader that
    // keeps them (music, a font): pages are read as they are used, and no checksum is taken.
    // Nothing for any other entry, or when the file cannot be mapped: Read it instead.
    std::optional<FileBytes> Map(std::int64_t index) const;

private:
    // Sets each stored entry's place in the file, or -1 where it cannot be trusted.
    static void FindStoredEntries(const std::string& path, const std::vector<bool>& stored,
                                  std::vector<Entry>& entries);

    zip* archive = nullptr;
    std::string archivePath;
    std::vector<Entry> list;
};

}  // namespace engine
