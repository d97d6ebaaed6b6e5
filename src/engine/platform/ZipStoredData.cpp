/*
 * Finds stored entries by walking a zip file backwards from its end: the end record gives the
 * central directory, each directory entry gives a local header, and that header gives the start of
 * the data. Every offset is checked against the file's layout before it is followed. An unsuitable
 * entry is skipped, while a broken directory ends the walk with what was found so far.
 */
#include "engine/platform/ZipStoredData.h"

#include <cstring>

namespace engine {
namespace {
constexpr std::uint32_t END_SIGNATURE = 0x06054b50;
constexpr std::uint32_t DIRECTORY_SIGNATURE = 0x02014b50;
constexpr std::uint32_t LOCAL_SIGNATURE = 0x04034b50;
// The fixed parts of the three records; names, extra fields and comments of varying length follow
// them.
constexpr std::size_t END_SIZE = 22, DIRECTORY_SIZE = 46, LOCAL_SIZE = 30;
constexpr std::uint32_t ZIP64 = 0xFFFFFFFF;  // a field whose value lies in the zip64 record

// Reads a little-endian number of up to 4 bytes from the highest byte down: the bytes 34 12 give
// 0x1234.
std::uint32_t Little(const std::uint8_t* at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | at[i];
    return value;
}
}  // namespace

std::unordered_map<std::string, ZipStoredRange> FindZipStoredData(const std::uint8_t* bytes,
                                                                  std::size_t size) {
    std::unordered_map<std::string, ZipStoredRange> stored;
    if (!bytes || size < END_SIZE) return stored;
    // The end record is the last thing in the file but for a comment of up to 65535 bytes.
    std::size_t end = size - END_SIZE;
    // Stops at the start of a short file, where subtracting 65535 would wrap around.
    const std::size_t lowest = end > 65535 ? end - 65535 : 0;
    while (Little(bytes + end, 4) != END_SIGNATURE) {
        if (end == lowest) return stored;
        --end;
    }
    const std::uint64_t directory = Little(bytes + end + 16, 4);
    const std::uint64_t directorySize = Little(bytes + end + 12, 4);
    // The fields are 32 bits wide and added in 64, so the sum cannot wrap. The directory must
    // finish before the end record.
    if (directory == ZIP64 || directory + directorySize > end) return stored;
    for (std::uint64_t at = directory; at + DIRECTORY_SIZE <= directory + directorySize;) {
        const std::uint8_t* entry = bytes + at;
        if (Little(entry, 4) != DIRECTORY_SIGNATURE) return stored;
        const std::uint32_t flags = Little(entry + 8, 2), method = Little(entry + 10, 2);
        const std::uint64_t packed = Little(entry + 20, 4), length = Little(entry + 24, 4);
        const std::size_t nameLength = Little(entry + 28, 2);
        const std::uint64_t local = Little(entry + 42, 4);
        const std::uint64_t next =
            at + DIRECTORY_SIZE + nameLength + Little(entry + 30, 2) + Little(entry + 32, 2);
        // Checked before the name is read, as the name lies within this span.
        if (next > directory + directorySize) return stored;
        const std::string name(reinterpret_cast<const char*>(entry + DIRECTORY_SIZE), nameLength);
        // Advanced before the tests below, so that a skipped entry still moves the walk on.
        at = next;
        // Stored as it is, not enciphered (flag bit 0), and no size in the zip64 record.
        if (method != 0 || (flags & 1) != 0 || packed != length || length == ZIP64 ||
            local == ZIP64 || local + LOCAL_SIZE > directory)
            continue;
        const std::uint8_t* header = bytes + local;
        // The local header's own extra length is used, since it may differ from the directory's. A
        // header at 100 with an 8-byte name and 4 extra bytes puts the data at 142.
        const std::uint64_t data =
            local + LOCAL_SIZE + Little(header + 26, 2) + Little(header + 28, 2);
        // The order matters: the bounds test ahead of memcmp also keeps the name inside the file.
        if (Little(header, 4) != LOCAL_SIGNATURE || Little(header + 26, 2) != nameLength ||
            data + length > directory ||
            std::memcmp(header + LOCAL_SIZE, name.data(), nameLength) != 0)
            continue;
        stored[name] = {.offset = data, .size = length};
    }
    return stored;
}

}  // namespace engine
