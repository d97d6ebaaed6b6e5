#pragma once
// Finds the samples of a 16-bit PCM WAV file in its bytes, in place, so that music plays from
// its mapped file without a copy. Mono or stereo at any rate; anything else (another encoding,
// a damaged header) is refused. A data chunk cut short by the file's end plays what it holds.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/audio/Mixer.h"

namespace engine {

std::optional<PcmSamples> FindPcmWavSamples(const std::uint8_t* bytes, std::size_t size);

}  // namespace engine
