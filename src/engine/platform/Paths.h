#pragma once
// Where the game reads its packaged files and keeps the player's files. Set once at start-up
// from the command line; the defaults are the data folder beside the executable and the
// platform's per-user folder. The packaged data is a folder or an archive (see PackagedFiles).

#include <string>

namespace engine {

class Paths {
public:
    // Empty folders keep the defaults; the per-user folder is named after `appName`. Creates the
    // save folder when missing.
    static void Configure(const std::string& dataDir, const std::string& saveDir,
                          const std::string& appName = "");

    static const std::string& DataPath();        // packaged data, no trailing slash
    static const std::string& PersistentPath();  // the player's files, no trailing slash
    static std::string Data(const std::string& relative) { return DataPath() + "/" + relative; }
    static std::string Persistent(const std::string& relative) {
        return PersistentPath() + "/" + relative;
    }
    // A path relative to the folder of the running executable.
    static std::string BesideExecutable(const std::string& relative);
};

}  // namespace engine
