/*
 * Keeps the preferences as a map in memory, backed by one JSON file. Every access goes through
 * Loaded, which reads the file at first use and again when the preferences folder changes. A
 * change to a value rewrites the whole file at once, unless KeepInMemory has turned writing off.
 */
#include "engine/platform/Prefs.h"

#include <map>
#include <variant>

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {

using Value = std::variant<int, std::string>;

// A sorted map keeps the file's keys in a stable, diffable order.
struct Store {
    std::string folder;  // the save folder the values were loaded from; empty: not loaded
    std::map<std::string, Value> values;
    bool inMemoryOnly = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

std::string FilePath(const std::string& folder) {
    return folder + "/" + Prefs::FILE_NAME;
}

// Renaming the damaged file keeps its content from being overwritten by the next Save.
void SetAside(const std::string& path, const std::string& reason) {
    if (const std::optional<std::string> aside = Files::SetAside(path)) {
        Log::Error("Preferences file ", path, " is damaged (", reason, "); kept as ", *aside,
                   ", starting empty");
    } else {
        Log::Error("Preferences file ", path, " is damaged (", reason,
                   ") and cannot be set aside; starting empty");
    }
}

std::map<std::string, Value> LoadFrom(const std::string& path) {
    std::map<std::string, Value> values;
    // Runs before the existence test, so leftovers go even when the file itself is missing.
    Files::RemoveTemporariesOf(path);
    if (!Files::Exists(path)) return values;
    const auto bytes = Files::ReadAllBytes(path);
    if (!bytes) {
        SetAside(path, "unreadable");
        return values;
    }
    std::string error;
    const std::optional<JsonValue> parsed = Json::Parse(*bytes, error);
    if (!parsed || !parsed->is_object()) {
        SetAside(path, parsed ? "not a JSON object" : error);
        return values;
    }
    for (const auto& [key, value] : parsed->items()) {
        // Values such as true, 2.5 or 3000000000 match neither branch; as they never enter the
        // map, the next Save writes the file without them.
        if (const std::optional<int> number = Json::AsInt(value)) {
            values.emplace(key, *number);
        } else if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else {
            Log::Warning("Preferences: ignoring \"", key,
                         "\", which is neither an int nor a string");
        }
    }
    return values;
}

Store& Loaded() {
    Store& store = TheStore();
    const std::string& folder = Paths::PreferencesPath();
    // A change of folder drops the values held for the old one.
    if (store.folder != folder) {
        store.values = LoadFrom(FilePath(folder));
        store.folder = folder;
    }
    return store;
}

template <class T>
const T* Find(const std::string& key) {
    // The pointer leads into the map, so callers copy the value at once. A key holding the other
    // type gives nullptr, and so the caller's default.
    const auto& values = Loaded().values;
    const auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

void Write(const std::string& key, Value value) {
    auto& values = Loaded().values;
    const auto it = values.find(key);
    // An unchanged value costs no disk write. The comparison includes the type: the number 1 and
    // the string "1" differ.
    if (it != values.end() && it->second == value) return;
    values.insert_or_assign(key, std::move(value));
    Prefs::Save();
}

}  // namespace

int Prefs::GetInt(const std::string& key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : defaultValue;
}

void Prefs::SetInt(const std::string& key, int value) {
    Write(key, value);
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    Write(key, value);
}

bool Prefs::HasKey(const std::string& key) {
    return Loaded().values.contains(key);
}

void Prefs::DeleteKey(const std::string& key) {
    if (Loaded().values.erase(key) > 0) Save();
}

bool Prefs::Save() {
    // Going through Loaded means that a Save made as the first call reads the existing file before
    // replacing it.
    const Store& store = Loaded();
    if (store.inMemoryOnly) return true;
    JsonValue file = JsonValue::object();
    for (const auto& [key, value] : store.values) {
        // The visit stores an int as a JSON number and a string as a JSON string, the two kinds
        // LoadFrom accepts.
        std::visit([&, &name = key](const auto& v) { file[name] = v; }, value);
    }
    if (Files::WriteAllText(FilePath(store.folder), Json::Pretty(file) + "\n")) return true;
    Log::Error("Preferences could not be saved; the changes stay in memory for this run");
    return false;
}

void Prefs::KeepInMemory() {
    TheStore().inMemoryOnly = true;
}

void Prefs::Reset() {
    // Clears the in-memory flag too; the file is untouched and is read again at the next access.
    TheStore() = Store{};
}

}  // namespace engine
