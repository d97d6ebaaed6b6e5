#pragma once
// The bytes of a file for as long as a reader needs them: mapped read-only from disk rather than
// copied, so that pages are read only as they are used and are shared with the system's file
// cache (fonts, music), or held in memory when they came from elsewhere (an archive).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileBytes {
public:
    explicit FileBytes(std::vector<std::uint8_t> bytes) : held(std::move(bytes)) {}
    FileBytes(FileBytes&& other) noexcept;
    FileBytes& operator=(FileBytes&& other) noexcept;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;
    ~FileBytes();

    // The regular file at `path` mapped; nothing (not logged) when it cannot be, for the caller
    // to read it instead.
    static std::optional<FileBytes> Map(const std::string& path);
    // `size` bytes of the regular file at `path` from `offset` (an entry stored in an archive),
    // mapped; nothing when they cannot be, the file being shorter included.
    static std::optional<FileBytes> Map(const std::string& path, std::uint64_t offset,
                                        std::size_t size);

    const std::uint8_t* data() const { return mapped ? mapped + skipped : held.data(); }
    std::size_t size() const { return mapped ? mappedSize - skipped : held.size(); }
    bool empty() const { return size() == 0; }

private:
    FileBytes() = default;
    // From `offset` to the end of the file, or `size` bytes from there.
    static std::optional<FileBytes> MapPart(const std::string& path, std::uint64_t offset,
                                            std::optional<std::size_t> size);
    void Release();

    std::vector<std::uint8_t> held;
    const std::uint8_t* mapped = nullptr;  // from a page boundary
    std::size_t mappedSize = 0;
    std::size_t skipped = 0;  // bytes of the first page before the data
};

}  // namespace engine
