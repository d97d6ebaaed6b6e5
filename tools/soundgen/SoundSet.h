#pragma once
// Every sound file the game packages: its file name and its WAV bytes.

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

struct SoundFile {
    std::string name;  // file name under data/sounds/
    std::vector<std::uint8_t> bytes;
};

// Renders the whole set; the same bytes on every run.
std::vector<SoundFile> RenderSoundSet();

}  // namespace soundgen
