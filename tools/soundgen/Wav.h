#pragma once
// The bytes of a 16-bit PCM mono WAV file, little-endian whatever the host.

#include <cstdint>
#include <vector>

namespace soundgen {

std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace soundgen
