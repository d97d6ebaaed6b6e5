// The whole save file: deciphered under the packaged key, then read as text.
#include <exception>
#include <filesystem>

#include "FuzzInput.h"
#include "core/Rijndael.h"
#include "core/SaveJson.h"
#include "core/SaveShape.h"
#include "core/Settings.h"
#include "engine/platform/Paths.h"

namespace {
// The packaged key, so seeds made by the game decipher and their texts get mutated too.
const std::string& Key() {
    static const std::string key = [] {
        engine::Paths::Configure(FUZZ_DATA_DIR, std::filesystem::temp_directory_path().string());
        return core::Settings::Current().saveKeyPhrase;
    }();
    return key;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    std::string text;
    try {
        text = core::Rijndael::Decrypt(std::vector<std::uint8_t>(data, data + size), Key());
    } catch (const std::exception&) {
        return 0;  // the loader's own answer to a file that does not decipher
    }
    core::GameData state;
    std::string error;
    if (core::ReadSaveJson(text, state, error)) core::ClampToPlay(state);
    return 0;
}
