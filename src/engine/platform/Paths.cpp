#include "engine/platform/Paths.h"

#include <SDL.h>

#include <filesystem>

#include "engine/platform/Log.h"

namespace engine {
namespace {
std::string dataPath;
std::string persistentPath;

std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    return path;
}

std::string DefaultDataPath() {
    char* base = SDL_GetBasePath();
    std::string path = base ? std::string(base) + "data" : std::string("data");
    SDL_free(base);
    return path;
}

std::string DefaultPersistentPath() {
    char* pref = SDL_GetPrefPath("Tavrin", "Tavrin");
    std::string path = pref ? std::string(pref) : std::string(".");
    SDL_free(pref);
    return WithoutTrailingSlash(path);
}
}  // namespace

void Paths::Configure(const std::string& dataDir, const std::string& saveDir) {
    dataPath = WithoutTrailingSlash(dataDir.empty() ? DefaultDataPath() : dataDir);
    persistentPath = WithoutTrailingSlash(saveDir.empty() ? DefaultPersistentPath() : saveDir);
    std::error_code ec;
    std::filesystem::create_directories(persistentPath, ec);
    if (ec) Log::Error("Cannot create the save folder ", persistentPath, ": ", ec.message());
}

const std::string& Paths::DataPath() {
    if (dataPath.empty()) dataPath = DefaultDataPath();
    return dataPath;
}

const std::string& Paths::PersistentPath() {
    if (persistentPath.empty()) persistentPath = DefaultPersistentPath();
    return persistentPath;
}

}  // namespace engine
