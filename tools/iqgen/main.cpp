// iqgen: writes the two IQ tests into the data folder it is given: iqtests.json and the pictures
// under sprites/iq/, the IQ curve included. Deterministic: a run with the same seed reproduces
// the committed files byte for byte. With --choices it also writes what every answer shows, for
// the test that a solver seeing only the answers does no better than chance.
//   iqgen DATA_FOLDER [--seed N] [--choices FILE]

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Output.h"
#include "Plan.h"

namespace {

bool Write(const std::filesystem::path& path, const std::string& text) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (out) return true;
    std::fprintf(stderr, "iqgen: cannot write %s\n", path.string().c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = iqgen::DEFAULT_SEED;
    std::string folder, choices;
    bool usage = argc < 2;
    for (int i = 1; i < argc && !usage; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc) {
            char* end = nullptr;
            seed = std::strtoull(argv[++i], &end, 0);
            usage = *end != '\0';
        } else if (arg == "--choices" && i + 1 < argc) {
            choices = argv[++i];
        } else if (arg.starts_with("--") || !folder.empty()) {
            usage = true;
        } else {
            folder = arg;
        }
    }
    if (usage || folder.empty()) {
        std::fprintf(stderr, "usage: iqgen DATA_FOLDER [--seed N] [--choices FILE]\n");
        return 2;
    }
    const std::vector<iqgen::Test> tests = iqgen::BuildTests(seed);
    const std::map<std::string, std::string> files = iqgen::RenderFiles(tests);

    // The picture folder belongs to the generator: clear it so no picture of an older run stays.
    std::error_code error;
    std::filesystem::remove_all(std::filesystem::path(folder) / iqgen::SPRITE_ROOT, error);
    std::size_t bytes = 0;
    for (const auto& [name, text] : files) {
        if (!Write(std::filesystem::path(folder) / name, text)) return 1;
        bytes += text.size();
    }
    if (!choices.empty() && !Write(choices, iqgen::ChoicesAudit(tests))) return 1;
    std::printf("iqgen: %zu files, %zu bytes in %s\n", files.size(), bytes, folder.c_str());
    return 0;
}
