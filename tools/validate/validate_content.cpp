// Checks the packaged game data for the shapes the game counts on and prints one line per
// problem. Exit status 0 when the data is sound, 1 when it is not, 2 on a usage error.
//   tavrin_validate_content [DATA_DIR] [--font FONT] [--screens-only en|fr|both]
// DATA_DIR defaults to ./data; FONT, the font the catalogue's cell texts are measured with, to
// DATA_DIR/fonts/DejaVuSans.ttf. The screens' labels are measured with the game's own fonts of
// DATA_DIR, on the real screens in both languages. --screens-only checks nothing but the
// screens' texts, in the languages named.

#include <cstdio>
#include <string>
#include <vector>

#include "ArithmeticDigits.h"
#include "ColourCues.h"
#include "ExplanationFit.h"
#include "LayoutFit.h"
#include "ScreenTextFit.h"
#include "SurfaceRules.h"
#include "TextFit.h"
#include "core/ContentValidator.h"
#include "core/IQTestValidator.h"
#include "core/RiddleValidator.h"
#include "core/TestInstruction.h"

namespace {
// Prints the problems on stderr, or `sound` on stdout; the exit status.
int Report(const std::vector<std::string>& problems, const std::string& dataDir,
           const char* sound) {
    for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    if (!problems.empty()) {
        std::fprintf(stderr, "%zu problem(s) in %s\n", problems.size(), dataDir.c_str());
        return 1;
    }
    std::printf("%s: %s\n", dataDir.c_str(), sound);
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    std::string dataDir = "data", font, screensOnly;
    bool usage = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--font" && i + 1 < argc)
            font = argv[++i];
        else if (arg == "--screens-only" && i + 1 < argc)
            screensOnly = argv[++i];
        else if (arg.starts_with("--") || i > 1)
            usage = true;
        else
            dataDir = arg;
    }
    if (!screensOnly.empty() && screensOnly != "en" && screensOnly != "fr" && screensOnly != "both")
        usage = true;
    if (usage) {
        std::fprintf(stderr, "usage: %s [DATA_DIR] [--font FONT] [--screens-only en|fr|both]\n",
                     argv[0]);
        return 2;
    }
    if (font.empty()) font = dataDir + "/fonts/DejaVuSans.ttf";
    std::vector<std::string> problems;
    const bool screens = validate::HoldsScreens(dataDir);
    if (!screensOnly.empty()) {
        if (screens)
            validate::ValidateScreenTexts(dataDir, problems,
                                          screensOnly == "both" ? "" : screensOnly);
        else
            problems.push_back(dataDir + ": no screens to check");
        return Report(problems, dataDir, "screens' texts fit");
    }
    core::ValidateCatalogue(dataDir, problems);
    core::ValidateExplanations(dataDir, problems);
    core::ValidateInstructions(dataDir, problems);
    core::ValidateSettings(dataDir, problems);
    core::ValidateRiddles(dataDir, problems);
    core::ValidateIQTests(dataDir, problems);
    validate::ValidateTextFit(dataDir, font, problems);
    if (screens) validate::ValidateScreenTexts(dataDir, problems);
    validate::ValidateLayoutFit(dataDir, problems);
    validate::ValidateColourCues(dataDir, problems);
    validate::ValidateSurfaceRules(dataDir, problems);
    validate::ValidateArithmeticDigits(problems);
    validate::ValidateExplanationFit(dataDir, font, problems);
    return Report(problems, dataDir,
                  screens ? "content is sound"
                          : "content is sound (a catalogue folder: no screens to check)");
}
