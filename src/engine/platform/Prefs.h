#pragma once
// The preferences store: int and string values by key, kept as "prefs.json" in the preferences
// folder (Paths::PreferencesPath). Loaded on first use, and again whenever that folder changes.
// Every change is written through at once, atomically, so a setting survives a crash or a kill;
// only actual changes touch the disk. A missing key, or a key holding the other type, gives the
// caller's default. A damaged file is set aside (renamed, never deleted) and the store starts
// empty. Main thread only.

#include <string>

namespace engine {

class Prefs {
public:
    static constexpr const char* FILE_NAME = "prefs.json";

    static int GetInt(const std::string& key, int defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Writes the store to disk again; false (logged) when it cannot.
    static bool Save();
    // From now on changes stay in memory until Reset: a run that cannot play leaves the folder
    // as it found it (another copy's, or none at all).
    static void KeepInMemory();
    // Forgets the loaded state so the next read loads again.
    static void Reset();
};

}  // namespace engine
