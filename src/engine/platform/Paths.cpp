/*
 * Holds the two root folders as shared strings that the accessors return by reference, so a later
 * Configure shows through references already handed out. The data folder can fall back to its
 * default on first use, but the save folder's default needs the game's name, so Configure must run
 * before PersistentPath.
 */
#include "engine/platform/Paths.h"

#include <SDL.h>

#include <cassert>
#include <filesystem>

#include "engine/platform/Log.h"

namespace engine {
namespace {
std::string dataPath;
std::string persistentPath;

// Stops at one character so that the root "/" survives, while "saves//" becomes "saves".
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    return path;
}

std::string DefaultDataPath() {
    return Paths::BesideExecutable("data");
}

std::string DefaultPersistentPath(const std::string& appName) {
    assert(!appName.empty() && "Paths::Configure: the per-user folder needs the game's name");
    char* pref = SDL_GetPrefPath(appName.c_str(), appName.c_str());
    // SDL gives null when it has no such folder; the current directory then stands in.
    std::string path = pref ? std::string(pref) : std::string(".");
    SDL_free(pref);
    return WithoutTrailingSlash(path);
}
}  // namespace

void Paths::Configure(const std::string& dataDir, const std::string& saveDir,
                      const std::string& appName) {
    dataPath = WithoutTrailingSlash(dataDir.empty() ? DefaultDataPath() : dataDir);
    persistentPath =
        WithoutTrailingSlash(saveDir.empty() ? DefaultPersistentPath(appName) : saveDir);
    std::error_code ec;
    // With `ec` a failure is logged instead of thrown, and the path stays set.
    std::filesystem::create_directories(persistentPath, ec);
    if (ec) Log::Error("Cannot create the save folder ", persistentPath, ": ", ec.message());
}

std::string Paths::BesideExecutable(const std::string& relative) {
    char* base = SDL_GetBasePath();  // ends in a separator
    std::string path = base ? std::string(base) + relative : relative;
    SDL_free(base);
    return path;
}

const std::string& Paths::DataPath() {
    if (dataPath.empty()) dataPath = DefaultDataPath();
    return dataPath;
}

const std::string& Paths::PersistentPath() {
    assert(!persistentPath.empty() && "Paths::PersistentPath: call Paths::Configure first");
    return persistentPath;
}

}  // namespace engine
