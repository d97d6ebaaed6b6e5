#pragma once
// Runs the content validator program on a fixture data folder holding a given catalogue and
// full explanations (and the packaged IQ tests and riddles), and returns its exit status and what
// it printed on stderr.

#include <cstdlib>
#include <functional>
#include <string>

#include "support/FixtureData.h"

namespace content_tests {

struct Outcome {
    int status;
    std::string errors;
};

// `prepare` may add files (pictures, explanations) to the folder before the run.
inline Outcome Validate(const fixtures::Json& catalogue, const std::string& font = TAVRIN_FONT,
                        const std::function<void(const fixtures::DataDir&)>& prepare = {}) {
    const std::vector<std::vector<int>> shape = fixtures::SmallShape();
    const fixtures::DataDir data(catalogue);
    fixtures::WriteFile(data.File("exp_en.json"), fixtures::Explanations(shape).dump());
    fixtures::WriteFile(data.File("exp_fr.json"), fixtures::Explanations(shape).dump());
    fixtures::CopyPackagedIQTests(data.path());
    if (prepare) prepare(data);
    const std::string errors = data.File("errors.txt");
    const std::string command = std::string("\"") + TAVRIN_VALIDATOR + "\" \"" + data.path() +
                                "\" --font \"" + font + "\" > /dev/null 2> \"" + errors + "\"";
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), fixtures::ReadFile(errors)};
}

}  // namespace content_tests
