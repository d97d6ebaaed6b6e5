// The save's text reader, then what loading does with a state it accepts.
#include "FuzzInput.h"
#include "core/SaveJson.h"
#include "core/SaveShape.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    core::GameData state;
    std::string error;
    if (core::ReadSaveJson(fuzz::AsText(data, size), state, error)) {
        core::ClampToPlay(state);
        core::ToSaveJson(state);
    }
    return 0;
}
