#include "core/LocalizationManager.h"

#include "core/DataController.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace core {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

// Reads a language file: {"items": [{"key": ..., "value": ...}, ...]}. Nothing, with the reason
// in `error`, when the file is missing, not JSON, or has no list of items.
std::optional<Table> ReadLanguageFile(const std::string& fileName, std::string& error) {
    const std::string path = engine::Paths::Data(fileName);
    const std::optional<std::string> text = engine::Files::ReadAllText(path);
    if (!text) {
        error = "The language file " + fileName + " is missing.";
        return std::nullopt;
    }
    std::string reason;
    const std::optional<engine::JsonValue> root = engine::Json::Parse(*text, reason);
    if (!root) {
        error = "The language file " + fileName + " is damaged (" + reason + ").";
        return std::nullopt;
    }
    const engine::JsonValue* items = engine::Json::Find(*root, "items");
    if (!items || !items->is_array()) {
        error = "The language file " + fileName + " has no list of items.";
        return std::nullopt;
    }
    Table table;
    for (const engine::JsonValue& item : *items) {
        const engine::JsonValue* key = item.is_object() ? engine::Json::Find(item, "key") : nullptr;
        const engine::JsonValue* value = item.is_object() ? engine::Json::Find(item, "value") : nullptr;
        if (!key || !key->is_string() || !value || !value->is_string()) {
            engine::Log::Warning("An item of ", fileName, " has no text key and value: skipped");
            continue;
        }
        // The first entry of a key rules, so a stray copy further down cannot hide it.
        if (!table.emplace(key->get<std::string>(), value->get<std::string>()).second)
            engine::Log::Warning("The key \"", key->get<std::string>(), "\" appears twice in ", fileName);
    }
    return table;
}

}  // namespace

void LocalizationManager::Awake() {
    if (!ClaimInstance(*this)) scene().Destroy(gameObject());
}

void LocalizationManager::Start() {
    if (Instance() == this) StartRoutine(StartUp());
}

engine::Routine LocalizationManager::StartUp() {
    engine::Until saveLoaded{[] {
        const DataController* data = DataController::Instance();
        return data != nullptr && data->isReady;
    }};
    co_await saveLoaded;
    GameData& gameData = DataController::Instance()->gameData;
    // Until the player has settled in, the game follows the device's language at every start.
    if (engine::Prefs::GetInt(FIRST_TIME_KEY, 0) == 0)
        gameData.langEn = engine::Locale::SystemLanguage() != "fr";
    LoadExplanationData();
    if (!LoadLocalizedText(gameData.langEn)) co_return;
    co_await engine::Wait{READY_DELAY};
    isReady = true;
}

std::optional<std::string> LocalizationManager::GetLocalizedValue(std::string_view key) const {
    const auto found = localizedText.find(key);
    if (found != localizedText.end()) return found->second;
    if (reportedMissing.emplace(key).second)
        engine::Log::Error("No text for the key \"", key, "\" in the current language");
    return std::nullopt;
}

std::string LocalizationManager::LabelText(std::string_view key) const {
    std::optional<std::string> value = GetLocalizedValue(key);
    return value ? std::move(*value) : std::string(key);
}

bool LocalizationManager::LoadLocalizedText(bool langEn) {
    std::string error;
    std::optional<Table> table = ReadLanguageFile(LanguageFile(langEn), error);
    if (!table) {
        loadError = error;
        engine::Log::Error(error);
        return false;
    }
    localizedText = std::move(*table);
    reportedMissing.clear();
    loadError.clear();
    return true;
}

bool LocalizationManager::LoadExplanationData() {
    const DataController* data = DataController::Instance();
    const bool langEn = data == nullptr || data->gameData.langEn;
    const std::string fileName = ExplanationFile(langEn);
    explanationData = {};
    const std::optional<std::string> text = engine::Files::ReadAllText(engine::Paths::Data(fileName));
    if (!text) {
        engine::Log::Error("The explanation file ", fileName, " is missing: no explanations");
        return false;
    }
    std::vector<std::string> issues;
    std::optional<ExplanationData> parsed = ParseExplanationData(*text, issues);
    for (const std::string& issue : issues) engine::Log::Error(fileName, ": ", issue);
    if (!parsed) return false;
    explanationData = std::move(*parsed);
    return true;
}

bool LocalizationManager::SwitchLanguage(bool langEn) {
    DataController* data = DataController::Instance();
    if (data == nullptr) return false;
    if (!LoadLocalizedText(langEn)) return false;
    data->gameData.langEn = langEn;
    LoadExplanationData();
    OnLanguageChanged.Invoke();
    return true;
}

}  // namespace core
