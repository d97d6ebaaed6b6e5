/*
 * Runs the play history reader on arbitrary text, ignoring the values it reports.
 */
#include "FuzzInput.h"
#include "core/PlayHistoryReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    core::ReadPlayHistory(fuzz::AsText(data, size), [](std::size_t) {});
    return 0;
}
