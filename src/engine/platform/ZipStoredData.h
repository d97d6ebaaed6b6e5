#pragma once
// Where the entries that a zip archive stores uncompressed lie in its file, read from its central
// directory and local headers, so that a reader can map them instead of copying them. Entries
// that are compressed, enciphered or in the zip64 form, and any whose headers disagree or point
// outside the file, are left out: the zip reader reads those.

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace engine {

struct ZipStoredRange {
    std::uint64_t offset = 0;  // of the entry's first byte in the archive file
    std::uint64_t size = 0;
};

// By entry name; empty for bytes that are not a zip archive.
std::unordered_map<std::string, ZipStoredRange> FindZipStoredData(const std::uint8_t* bytes,
                                                                  std::size_t size);

}  // namespace engine
