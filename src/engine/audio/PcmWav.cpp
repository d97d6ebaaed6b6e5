/*
 * Walks the RIFF chunks of a WAV file held in memory up to its data chunk, keeping the format from
 * the fmt chunk met before it. The result points into the caller's bytes, which must outlive it.
 */
#include "engine/audio/PcmWav.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {
// Builds the value from the last byte down: 44 AC gives 0xAC44, which is 44100.
std::uint32_t Little(const std::uint8_t* at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | at[i];
    return value;
}

bool Is(const std::uint8_t* at, const char* tag) {
    return std::memcmp(at, tag, 4) == 0;
}
}  // namespace

std::optional<PcmSamples> FindPcmWavSamples(const std::uint8_t* bytes, std::size_t size) {
    if (!bytes || size < 12 || !Is(bytes, "RIFF") || !Is(bytes + 8, "WAVE")) return std::nullopt;
    std::optional<PcmSamples> format;
    std::size_t at = 12;
    while (size - at >= 8) {
        const std::uint8_t* chunk = bytes + at;
        const std::size_t length = Little(chunk + 4, 4);
        const std::size_t available = size - at - 8;
        if (Is(chunk, "fmt ")) {
            // Both lengths are checked because the fields read below reach 16 bytes into the
            // chunk's body.
            if (length < 16 || available < 16) return std::nullopt;
            const std::uint32_t encoding = Little(chunk + 8, 2), channels = Little(chunk + 10, 2);
            const std::uint32_t rate = Little(chunk + 12, 4), bits = Little(chunk + 22, 2);
            if (encoding != 1 || bits != 16 || (channels != 1 && channels != 2) || rate == 0 ||
                rate > 384000)
                return std::nullopt;
            format =
                PcmSamples{.channels = static_cast<int>(channels), .rate = static_cast<int>(rate)};
        } else if (Is(chunk, "data")) {
            if (!format) return std::nullopt;
            format->bytes = chunk + 8;
            const std::size_t frameBytes = 2 * static_cast<std::size_t>(format->channels);
            // With 401 bytes left of a stated 1000, stereo gives 100 frames and the odd byte is
            // dropped.
            format->frames = std::min(length, available) / frameBytes;
            if (format->frames == 0) return std::nullopt;
            return format;
        }
        // Chunks are padded to an even length.
        const std::size_t skip = 8 + length + (length & 1);
        // Keeps the offset within size, so the unsigned subtraction in the loop condition cannot
        // wrap.
        if (skip > size - at) return std::nullopt;
        at += skip;
    }
    return std::nullopt;
}

}  // namespace engine
