// Checks the packaged game data for the shapes the game counts on and prints one line per
// problem. Exit status 0 when the data is sound, 1 when it is not, 2 on a usage error.
//   tavrin_validate_content [DATA_DIR]     (default: ./data)

#include <cstdio>
#include <string>
#include <vector>

#include "core/ContentValidator.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: %s [DATA_DIR]\n", argv[0]);
        return 2;
    }
    const std::string dataDir = argc == 2 ? argv[1] : "data";
    std::vector<std::string> problems;
    core::ValidateCatalogue(dataDir, problems);
    core::ValidateSettings(dataDir, problems);
    for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    if (!problems.empty()) {
        std::fprintf(stderr, "%zu problem(s) in %s\n", problems.size(), dataDir.c_str());
        return 1;
    }
    std::printf("%s: content is sound\n", dataDir.c_str());
    return 0;
}
