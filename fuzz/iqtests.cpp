/*
 * Runs the IQ test parser on arbitrary text, discarding the issues it gathers.
 */
#include "FuzzInput.h"
#include "core/IQTestContent.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    std::vector<std::string> issues;
    core::ParseIQTests(fuzz::AsText(data, size), issues);
    return 0;
}
