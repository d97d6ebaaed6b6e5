/*
 * Owns a file's bytes in one of two forms: a vector in held, or a read-only mapping described by
 * mapped, mappedSize and skipped. A non-null mapped decides which form data() and size() use. Both
 * Map overloads end in MapPart, which hands back nothing on any failure, and Release undoes the
 * mapping on destruction or before a move assignment.
 */
#include "engine/platform/FileBytes.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace engine {

// The source's mapping fields are cleared as they are taken, so the pages are unmapped once, by
// the new owner.
FileBytes::FileBytes(FileBytes&& other) noexcept
    : held(std::move(other.held)),
      mapped(std::exchange(other.mapped, nullptr)),
      mappedSize(std::exchange(other.mappedSize, 0)),
      skipped(std::exchange(other.skipped, 0)) {}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
    if (this != &other) {
        // The mapping held so far must go before its pointer is overwritten, or it could no longer
        // be unmapped.
        Release();
        held = std::move(other.held);
        mapped = std::exchange(other.mapped, nullptr);
        mappedSize = std::exchange(other.mappedSize, 0);
        skipped = std::exchange(other.skipped, 0);
    }
    return *this;
}

FileBytes::~FileBytes() {
    Release();
}

void FileBytes::Release() {
    // Unmaps from the page boundary over the full length, skipped bytes included, just as mmap
    // returned it.
    if (mapped) ::munmap(const_cast<std::uint8_t*>(mapped), mappedSize);
    mapped = nullptr;
    mappedSize = 0;
    skipped = 0;
}

std::optional<FileBytes> FileBytes::Map(const std::string& path) {
    return MapPart(path, 0, std::nullopt);
}

std::optional<FileBytes> FileBytes::Map(const std::string& path, std::uint64_t offset,
                                        std::size_t size) {
    return MapPart(path, offset, size);
}

std::optional<FileBytes> FileBytes::MapPart([[maybe_unused]] const std::string& path,
                                            [[maybe_unused]] std::uint64_t offset,
                                            [[maybe_unused]] std::optional<std::size_t> size) {
#ifdef __EMSCRIPTEN__
    // The browser's files are in memory already, where a mapping is one more copy: read instead.
    return std::nullopt;
#else
    // Non-blocking, so a pipe put where a file should be is refused instead of waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<FileBytes> bytes;
    // An empty file yields nothing too, since mmap refuses a length of zero.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        const auto fileSize = static_cast<std::uint64_t>(info.st_size);
        const std::uint64_t length = offset <= fileSize ? size.value_or(fileSize - offset) : 0;
        // A mapping starts on a page boundary: the bytes before the offset on its page are
        // skipped.
        const auto page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
        // With 4096-byte pages, 100 bytes at offset 5000 map from 4096 with skip 904, 1004 bytes
        // in all.
        const std::uint64_t start = offset - offset % page;
        const auto skip = static_cast<std::size_t>(offset - start);
        // Compared by subtraction because offset + length could overflow; the test before it keeps
        // the subtraction from wrapping.
        if (length > 0 && offset <= fileSize && length <= fileSize - offset) {
            void* pages = ::mmap(nullptr, skip + length, PROT_READ, MAP_PRIVATE, fd,
                                 static_cast<off_t>(start));
            if (pages != MAP_FAILED) {
                // The default constructor is private, so optional cannot call it: the object is
                // made here and moved in.
                bytes.emplace(FileBytes{});
                bytes->mapped = static_cast<const std::uint8_t*>(pages);
                bytes->mappedSize = skip + static_cast<std::size_t>(length);
                bytes->skipped = skip;
            }
        }
    }
    ::close(fd);
    return bytes;
#endif
}

}  // namespace engine
