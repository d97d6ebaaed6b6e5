/*
 * Wraps a libzip handle: Open checks and lists the entries, and Read and Map then look them up by
 * their position in that list. Open also asks FindZipStoredData where the uncompressed entries
 * lie, so that Map can hand out part of the archive file without libzip. Whatever has no such
 * place is left to Read, which streams the entry and checks its length and checksum. An index is
 * good only until the next Open or Close, since both empty the list.
 */
#include "engine/platform/Zip.h"

#include <zip.h>

#include <memory>

#include "engine/platform/ZipStoredData.h"

namespace engine {
namespace {

// The text belongs to the error object, so it is copied into a string before zip_error_fini
// releases it.
std::string OpenErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

using EntryStream = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

}  // namespace

Zip::~Zip() {
    Close();
}

// The members are set only once every check has passed: a failed Open leaves the object closed,
// and the archive held before is gone too.
bool Zip::Open(const std::string& path, std::string& error) {
    Close();
    int code = 0;
    zip_t* opened = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!opened) {
        error = path + ": " + OpenErrorText(code);
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(opened, 0);
    std::vector<Entry> entries;
    // libzip gives a count of -1 for no archive, which must not turn into a huge unsigned
    // reservation.
    entries.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    std::vector<bool> stored;  // uncompressed and not enciphered, as libzip reads the entry
    std::int64_t expanded = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(opened, static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE)) {
            error = path + ": entry " + std::to_string(i) + ": " + zip_strerror(opened);
            // The handle is still a local here, so each early return has to discard it itself. The
            // error text is taken first because it belongs to the handle.
            zip_discard(opened);
            return false;
        }
        // Each size is held to the bound before it is added, so the sum cannot overflow.
        const std::int64_t size = stat.size > static_cast<zip_uint64_t>(MAX_EXPANDED_SIZE)
                                      ? MAX_EXPANDED_SIZE + 1
                                      : static_cast<std::int64_t>(stat.size);
        expanded += size;
        if (expanded > MAX_EXPANDED_SIZE) {
            error = path + ": its entries claim more than " + std::to_string(MAX_EXPANDED_SIZE) +
                    " bytes in all";
            zip_discard(opened);
            return false;
        }
        // Runs parallel to entries, one flag for each. A field counts only when libzip marks it
        // valid, so an entry of unknown method or encryption is treated as not stored.
        stored.push_back((stat.valid & ZIP_STAT_COMP_METHOD) && stat.comp_method == ZIP_CM_STORE &&
                         (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) &&
                         stat.encryption_method == ZIP_EM_NONE);
        entries.push_back({stat.name, i, size});
    }
    FindStoredEntries(path, stored, entries);
    archive = opened;
    archivePath = path;
    list = std::move(entries);
    return true;
}

// Only the end of the archive is read here (its central directory), through a mapping.
void Zip::FindStoredEntries(const std::string& path, const std::vector<bool>& stored,
                            std::vector<Entry>& entries) {
    // This mapping lasts only for the search. If it fails, every storedAt keeps its -1, so Map
    // gives nothing and Read still works.
    const std::optional<FileBytes> file = FileBytes::Map(path);
    if (!file) return;
    const auto ranges = FindZipStoredData(file->data(), file->size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        const auto range = ranges.find(entry.name);
        // Where libzip and the headers disagree, the entry is read through libzip.
        if (stored[i] && range != ranges.end() &&
            range->second.size == static_cast<std::uint64_t>(entry.size))
            entry.storedAt = static_cast<std::int64_t>(range->second.offset);
    }
}

std::optional<FileBytes> Zip::Map(std::int64_t index) const {
    if (!archive || index < 0 || index >= static_cast<std::int64_t>(list.size()))
        return std::nullopt;
    const Entry& entry = list[static_cast<std::size_t>(index)];
    // An empty entry has no bytes to map; Read returns it as an empty vector.
    if (entry.storedAt < 0 || entry.size == 0) return std::nullopt;
    // Maps by path, not through the libzip handle, which is why Open keeps archivePath.
    return FileBytes::Map(archivePath, static_cast<std::uint64_t>(entry.storedAt),
                          static_cast<std::size_t>(entry.size));
}

// Works on a closed object as well, so Open and the destructor call it without asking.
void Zip::Close() {
    if (archive) zip_discard(archive);  // read-only: nothing to write back
    archive = nullptr;
    archivePath.clear();
    list.clear();
}

std::optional<std::vector<std::uint8_t>> Zip::Read(std::int64_t index, std::string& error) const {
    if (!archive) {
        error = "the archive is not open";
        return std::nullopt;
    }
    if (index < 0 || index >= static_cast<std::int64_t>(list.size())) {
        error = "no entry at index " + std::to_string(index);
        return std::nullopt;
    }
    const Entry& entry = list[static_cast<std::size_t>(index)];
    // Refused before the stream is opened, so nothing of an oversized entry is expanded.
    if (entry.size > MAX_ENTRY_SIZE) {
        error = entry.name + ": larger than " + std::to_string(MAX_ENTRY_SIZE) + " bytes";
        return std::nullopt;
    }
    // The stream closes on every path out, also when reading fails.
    EntryStream stream(zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0), &zip_fclose);
    if (!stream) {
        error = entry.name + ": " + zip_strerror(archive);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[16 * 1024];
    zip_int64_t got = 0;
    // Reading on to the end makes libzip compare the checksum.
    while ((got = zip_fread(stream.get(), chunk, sizeof chunk)) > 0) {
        // Tested before the chunk is added, so the vector never outgrows the listed size. With a
        // size of 20000, a first chunk of 16384 bytes leaves room for 3616; one byte more ends the
        // read.
        if (static_cast<std::int64_t>(bytes.size()) + got > entry.size) {
            error = entry.name + ": longer than its recorded size";
            return std::nullopt;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    // The loop ends on 0 at the end of the data and on a negative value for an error, a checksum
    // mismatch among them, so the bytes read so far are dropped.
    if (got < 0) {
        error = entry.name + ": " + zip_file_strerror(stream.get());
        return std::nullopt;
    }
    if (static_cast<std::int64_t>(bytes.size()) != entry.size) {
        error = entry.name + ": shorter than its recorded size";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace engine
