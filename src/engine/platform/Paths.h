#pragma once
// Where the game reads its packaged files and keeps the player's files. Set once at start-up
// from the command line; the defaults are the data folder beside the executable and the
// per-user folders of the XDG base directories: the save and the history in
// $XDG_DATA_HOME/<name>/, the preferences in $XDG_CONFIG_HOME/<name>/. The packaged data is a
// folder or an archive (see PackagedFiles). No folder is created here: a write makes its own.

#include <string>

namespace engine {

class Paths {
public:
    // Empty folders keep the defaults. The per-user folders are named after `appName` in lower
    // case; files an older version kept at <data home>/<appName>/<appName>/ are moved to them
    // first (FormerFolder), before anything reads them. A given `saveDir` holds the save, the
    // history and the preferences alike, and nothing is moved.
    static void Configure(const std::string& dataDir, const std::string& saveDir,
                          const std::string& appName = "");

    static const std::string& DataPath();         // packaged data, no trailing slash
    static const std::string& PersistentPath();   // the save and the history, no trailing slash
    static const std::string& PreferencesPath();  // the preferences, no trailing slash
    static std::string Data(const std::string& relative) { return DataPath() + "/" + relative; }
    static std::string Persistent(const std::string& relative) {
        return PersistentPath() + "/" + relative;
    }
    // A path relative to the folder of the running executable.
    static std::string BesideExecutable(const std::string& relative);
};

}  // namespace engine
