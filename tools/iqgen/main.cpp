// iqgen: writes the two IQ tests into the data folder it is given: iqtests.json and the pictures
// under sprites/iq/, the IQ curve included. Deterministic: a run with the same seed reproduces
// the committed files byte for byte. With --choices it also writes what every answer shows, for
// the test that a solver seeing only the answers does no better than chance.
//   iqgen DATA_FOLDER [--seed N] [--choices FILE]

#include <cstdio>
#include <cstdlib>
#include <string>

#include "FileOutput.h"
#include "Output.h"
#include "Plan.h"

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

    if (!contentkit::WriteFiles("iqgen", folder, iqgen::SPRITE_ROOT, files)) return 1;
    if (!choices.empty() && !contentkit::WriteFile("iqgen", choices, iqgen::ChoicesAudit(tests)))
        return 1;
    return 0;
}
