// The data archive as the game mounts it: opened from a file, indexed, every packaged file read.
#include <unistd.h>

#include <string>

#include "FuzzInput.h"
#include "core/SyncStreamingAssetsLoader.h"
#include "engine/platform/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    static const std::string path = "/tmp/tavrin-fuzz-archive-" + std::to_string(getpid()) + ".zip";
    if (!engine::Files::WriteAllBytes(path, std::vector<std::uint8_t>(data, data + size))) return 0;
    engine::Zip zip;
    core::SyncStreamingAssetsLoader loader(path);
    std::string error;
    if (!zip.Open(path, error) || !loader.Init(error)) return 0;
    const auto folder = core::SyncStreamingAssetsLoader::ASSETS_FOLDER;
    for (const engine::Zip::Entry& entry : zip.entries())
        if (entry.name.starts_with(folder)) loader.Load(entry.name.substr(folder.size()), error);
    return 0;
}
