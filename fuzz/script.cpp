/*
 * Hands the fuzzer's bytes, copied into a string, to the script parser and ignores the outcome.
 */
#include "FuzzInput.h"
#include "engine/app/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    std::string error;
    engine::ScriptRunner::Parse(std::string(fuzz::AsText(data, size)), "fuzz", error);
    return 0;
}
