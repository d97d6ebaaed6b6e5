// catgen: writes the quiz content into the data folder it is given: catalogue.json, the
// explanation files exp_en.json and exp_fr.json and the pictures under sprites/quiz/ (the names
// of categories and tests are text keys, named in the language files). Deterministic: a run with
// the same seed reproduces the committed files byte for byte.
//   catgen DATA_FOLDER [--seed N]

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Catalogue.h"
#include "Output.h"
#include "SpriteStore.h"

int main(int argc, char** argv) {
    std::uint64_t seed = catgen::DEFAULT_SEED;
    if (argc == 4 && std::string(argv[2]) == "--seed") {
        char* end = nullptr;
        seed = std::strtoull(argv[3], &end, 0);
        if (*end != '\0') argc = 0;
    }
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: catgen DATA_FOLDER [--seed N]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::map<std::string, std::string> files =
        catgen::RenderFiles(catgen::BuildCatalogue(seed));

    // The picture folder belongs to the generator: clear it so no picture of an older run stays.
    std::error_code error;
    std::filesystem::remove_all(folder / catgen::SpriteStore::ROOT, error);
    std::size_t bytes = 0;
    for (const auto& [name, text] : files) {
        const std::filesystem::path path = folder / name;
        std::filesystem::create_directories(path.parent_path(), error);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out) {
            std::fprintf(stderr, "catgen: cannot write %s\n", path.string().c_str());
            return 1;
        }
        bytes += text.size();
    }
    std::printf("catgen: %zu files, %zu bytes in %s\n", files.size(), bytes,
                folder.string().c_str());
    return 0;
}
