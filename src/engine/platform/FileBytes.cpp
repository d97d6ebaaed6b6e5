#include "engine/platform/FileBytes.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace engine {

FileBytes::FileBytes(FileBytes&& other) noexcept
    : held(std::move(other.held)),
      mapped(std::exchange(other.mapped, nullptr)),
      mappedSize(std::exchange(other.mappedSize, 0)) {}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
    if (this != &other) {
        Release();
        held = std::move(other.held);
        mapped = std::exchange(other.mapped, nullptr);
        mappedSize = std::exchange(other.mappedSize, 0);
    }
    return *this;
}

FileBytes::~FileBytes() {
    Release();
}

void FileBytes::Release() {
    if (mapped) ::munmap(const_cast<std::uint8_t*>(mapped), mappedSize);
    mapped = nullptr;
    mappedSize = 0;
}

std::optional<FileBytes> FileBytes::Map(const std::string& path) {
    // Non-blocking, so a pipe put where a file should be is refused instead of waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<FileBytes> bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        const auto size = static_cast<std::size_t>(info.st_size);
        void* pages = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (pages != MAP_FAILED) {
            bytes.emplace(FileBytes{});
            bytes->mapped = static_cast<const std::uint8_t*>(pages);
            bytes->mappedSize = size;
        }
    }
    ::close(fd);
    return bytes;
}

}  // namespace engine
