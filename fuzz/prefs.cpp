// The preferences file as the game reads it: from the save folder, set aside when damaged.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "FuzzInput.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"

namespace {
const std::string& Folder() {
    static const std::string folder = [] {
        std::string name = (std::filesystem::temp_directory_path() / "tavrin-fuzz-XXXXXX").string();
        if (!::mkdtemp(name.data())) std::abort();
        engine::Paths::Configure("", name);
        return name;
    }();
    return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const std::filesystem::path folder = Folder();
    // A damaged file is renamed aside; clear those so the folder does not fill up.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove(entry.path());
    std::ofstream(folder / engine::Prefs::FILE_NAME, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::Prefs::Reset();
    engine::Prefs::GetInt("Sound");
    engine::Prefs::GetString("Language");
    return 0;
}
