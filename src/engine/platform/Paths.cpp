/*
 * Holds three folder paths for the whole program and works out their defaults from the
 * environment, the user database and the executable's place. Configure has to run before
 * PersistentPath or PreferencesPath is asked for; DataPath alone can fill in its own default on
 * first use.
 */
#include "engine/platform/Paths.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cstdlib>

#include "engine/platform/FormerFolder.h"

namespace engine {
namespace {
std::string dataPath;
std::string persistentPath;
std::string preferencesPath;

// The size test leaves a lone "/" standing, so the root folder does not become an empty path.
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    return path;
}

std::string DefaultDataPath() {
    return Paths::BesideExecutable("data");
}

std::string HomeFolder() {
    // An empty HOME counts as unset; the user database is asked next, and the working folder is
    // the last resort.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
    return ".";
}

// An XDG base directory: the variable when it holds an absolute path (XDG's rules say to ignore
// a relative one), else its default under the home folder.
std::string BaseFolder(const char* variable, const char* underHome) {
    // Testing the first character also turns down an empty value, whose first character is the
    // terminator.
    if (const char* value = std::getenv(variable); value && value[0] == '/')
        return WithoutTrailingSlash(value);
    return HomeFolder() + "/" + underHome;
}

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

void Paths::Configure(const std::string& dataDir, const std::string& saveDir,
                      const std::string& appName) {
    dataPath = WithoutTrailingSlash(dataDir.empty() ? DefaultDataPath() : dataDir);
    if (!saveDir.empty()) {
        persistentPath = preferencesPath = WithoutTrailingSlash(saveDir);
        return;
    }
    assert(!appName.empty() && "Paths::Configure: the per-user folders need the game's name");
    const std::string dataHome = BaseFolder("XDG_DATA_HOME", ".local/share");
    // For the name "Game" and no XDG variables, the save folder is ~/.local/share/game, and files
    // are fetched from ~/.local/share/Game/Game. Both new paths must be set before the move, which
    // takes them as its targets.
    persistentPath = dataHome + "/" + LowerCase(appName);
    preferencesPath = BaseFolder("XDG_CONFIG_HOME", ".config") + "/" + LowerCase(appName);
    // Where SDL_GetPrefPath(appName, appName) put the player's files before.
    FormerFolder::MoveFiles(dataHome + "/" + appName + "/" + appName, persistentPath,
                            preferencesPath);
}

std::string Paths::BesideExecutable(const std::string& relative) {
    char* base = SDL_GetBasePath();  // ends in a separator
    // When SDL cannot tell the folder, the bare relative path is used, which then depends on the
    // working directory.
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

const std::string& Paths::PreferencesPath() {
    assert(!preferencesPath.empty() && "Paths::PreferencesPath: call Paths::Configure first");
    return preferencesPath;
}

}  // namespace engine
