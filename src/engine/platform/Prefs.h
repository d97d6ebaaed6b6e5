#pragma once
// The preferences store: int and string values by key, kept as a JSON file in the save folder
// and written atomically on Save. A missing key gives the caller's default; a damaged file is
// set aside (renamed, never deleted) and the store starts empty.

#include <string>

namespace engine {

class Prefs {
public:
    // Loads "prefs.json" from the save folder (Paths::PersistentPath) on first use.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Writes the store to disk; false (logged) when it cannot.
    static bool Save();
    // Forgets the loaded state so the next read loads again (the save folder may have changed).
    static void Reset();
};

}  // namespace engine
