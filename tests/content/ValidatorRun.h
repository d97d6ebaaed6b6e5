#pragma once
// Runs the content validator program on a data folder, or on a fixture data folder holding a
// given catalogue and full explanations (and the packaged IQ tests and riddles), and returns its
// exit status and what it printed on stderr.

#include <cstdlib>
#include <functional>
#include <string>

#include "support/FixtureData.h"

namespace content_tests {

struct Outcome {
    int status;
    std::string errors;
};

// Runs the validator on `folder` with `arguments` (" --font ..."), its messages kept in the
// folder's "errors.txt".
inline Outcome RunValidator(const std::string& folder, const std::string& arguments = "") {
    const std::string errors = folder + "/errors.txt";
    const std::string command = std::string("\"") + TAVRIN_VALIDATOR + "\" \"" + folder + "\"" +
                                arguments + " > /dev/null 2> \"" + errors + "\"";
    const int status = std::system(command.c_str());
    // A validator that died of a signal never counts as a pass.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, fixtures::ReadFile(errors)};
}

// `prepare` may add files (pictures, explanations) to the folder before the run.
inline Outcome Validate(const fixtures::Json& catalogue, const std::string& font = TAVRIN_FONT,
                        const std::function<void(const fixtures::DataDir&)>& prepare = {}) {
    const std::vector<std::vector<int>> shape = fixtures::SmallShape();
    const fixtures::DataDir data(catalogue);
    fixtures::WriteFile(data.File("exp_en.json"), fixtures::Explanations(shape).dump());
    fixtures::WriteFile(data.File("exp_fr.json"), fixtures::Explanations(shape).dump());
    fixtures::CopyPackagedIQTests(data.path());
    if (prepare) prepare(data);
    return RunValidator(data.path(), " --font \"" + font + "\"");
}

}  // namespace content_tests
