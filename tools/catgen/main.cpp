// catgen: writes the quiz content into the data folder it is given: catalogue.json, the
// explanation files exp_en.json and exp_fr.json and the pictures under sprites/quiz/ (the names
// of categories and tests are text keys, named in the language files). Deterministic: a run with
// the same seed reproduces the committed files byte for byte.
//   catgen DATA_FOLDER [--seed N]

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Catalogue.h"
#include "FileOutput.h"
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
    return contentkit::WriteFiles("catgen", folder, catgen::SpriteStore::ROOT, files) ? 0 : 1;
}
