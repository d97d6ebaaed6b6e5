// soundgen: writes the game's sound effects and music as WAV files into the folder it is given
// (data/sounds/ of the source tree). Deterministic: a run reproduces the committed files byte
// for byte.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "SoundSet.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const soundgen::SoundFile& file : soundgen::RenderSoundSet()) {
        const std::filesystem::path path = folder / file.name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.bytes.data()),
                  static_cast<std::streamsize>(file.bytes.size()));
        if (!out) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.string().c_str());
            return 1;
        }
        std::printf("%s  %zu bytes\n", path.string().c_str(), file.bytes.size());
    }
    return 0;
}
