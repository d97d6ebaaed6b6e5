/*
 * Loads the table of texts and the quiz explanations for one language and answers lookups by key.
 * StartUp waits for DataController, picks the language, loads the table, then the explanations,
 * and sets isReady last. Files pass through LoadStreamingData, which reads and parses them and
 * collects complaints in `issues`; the two Load methods log these and replace the members.
 * SwitchLanguage runs the same loads later and then raises OnLanguageChanged.
 */
#include "core/LocalizationManager.h"

#include "engine/services/OfflineAdNetwork.h"
#include "engine/services/OfflineSocialNetwork.h"

#include <type_traits>

#include "core/DataController.h"
#include "engine/platform/Json.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Log.h"
#include "engine/platform/PackagedFiles.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace core {
namespace {
// The game's own ad and share cards speak the player's language too.
void SpeakToServicesIn(bool langEn) {
    const std::string code = langEn ? "en" : "fr";
    // The pointer form of dynamic_cast gives nullptr for any other kind of service, which is then
    // left as it is.
    if (auto* ads = dynamic_cast<engine::OfflineAdNetwork*>(&engine::AdNetwork::Current()))
        ads->SetLanguage(code);
    if (auto* social =
            dynamic_cast<engine::OfflineSocialNetwork*>(&engine::SocialNetwork::Current()))
        social->SetLanguage(code);
}

using Table = std::map<std::string, std::string, std::less<>>;

}  // namespace

std::optional<LocalizationData> ParseLocalizationData(std::string_view text,
                                                      std::vector<std::string>& issues) {
    std::string reason;
    const std::optional<engine::JsonValue> root = engine::Json::Parse(text, reason);
    if (!root) {
        issues.push_back("is damaged (" + reason + ")");
        return std::nullopt;
    }
    // A root that is not an object ends up as a null `items`, so the one check below covers both
    // cases.
    const engine::JsonValue* items =
        root->is_object() ? engine::Json::Find(*root, "items") : nullptr;
    if (!items || !items->is_array()) {
        issues.push_back("has no list of items");
        return std::nullopt;
    }
    LocalizationData data;
    // An upper bound: skipped items leave the list shorter.
    data.items.reserve(items->size());
    for (const engine::JsonValue& item : *items) {
        const engine::JsonValue* key = item.is_object() ? engine::Json::Find(item, "key") : nullptr;
        const engine::JsonValue* value =
            item.is_object() ? engine::Json::Find(item, "value") : nullptr;
        if (!key || !key->is_string() || !value || !value->is_string()) {
            // A bad item costs only itself; the issue is reported although the parse succeeds, so
            // callers must read `issues` on success too.
            issues.push_back("has an item without a text key and value, skipped");
            continue;
        }
        data.items.push_back({key->get<std::string>(), value->get<std::string>()});
    }
    return data;
}

template <class T>
std::optional<T> LocalizationManager::LoadStreamingData(const std::string& filename,
                                                        std::vector<std::string>& issues) {
    const std::optional<std::string> text =
        engine::PackagedFiles::ReadAllText(engine::Paths::Data(filename));
    if (!text) {
        issues.push_back("is missing");
        return std::nullopt;
    }
    // Chosen at compile time; the assertion depends on T, so it stops the build only when a third
    // type is asked for.
    if constexpr (std::is_same_v<T, LocalizationData>) {
        return ParseLocalizationData(*text, issues);
    } else {
        static_assert(std::is_same_v<T, ExplanationData>,
                      "LoadStreamingData reads language or explanation files");
        return ParseExplanationData(*text, issues);
    }
}

void LocalizationManager::Awake() {
    // Only one manager holds the instance; a later copy removes its whole object, not just this
    // component.
    if (!ClaimInstance(*this)) scene().Destroy(gameObject());
}

void LocalizationManager::Start() {
    // A copy that lost the claim in Awake must not load anything.
    if (Instance() == this) StartRoutine(StartUp());
}

engine::Routine LocalizationManager::StartUp() {
    engine::Until saveLoaded{[] {
        const DataController* data = DataController::Instance();
        return data != nullptr && (data->isReady || data->saveFolderBusy);
    }};
    // Waits for either outcome, since a busy save folder must end the wait as well as a loaded
    // save.
    co_await saveLoaded;
    if (DataController::Instance()->saveFolderBusy) {
        // No save to say the language: the device's, for the one message shown.
        isReady = LoadLocalizedText(engine::Locale::SystemLanguage({"en", "fr"}) != "fr");
        co_return;
    }
    GameData& gameData = DataController::Instance()->gameData;
    // Until the player has settled in or picked a language, the game follows the device's
    // language at every start.
    if (engine::Prefs::GetInt(FIRST_TIME_KEY, 0) == 0 &&
        engine::Prefs::GetInt(LANGUAGE_CHOSEN_KEY, 0) == 0)
        gameData.langEn = engine::Locale::SystemLanguage({"en", "fr"}) != "fr";
    // A failed load leaves the table alone, so trying the second language needs no clean-up.
    if (!LoadLocalizedText(gameData.langEn)) {
        // The other language rather than none: the player is told, in the language wanted.
        const engine::DamagedData::Problem wanted = LanguageFileProblem(gameData.langEn);
        // When this fails too, loadError names the second file, and the routine ends with isReady
        // still false.
        if (!LoadLocalizedText(!gameData.langEn)) {
            const engine::DamagedData::Problem other = LanguageFileProblem(!gameData.langEn);
            for (const engine::DamagedData::Problem& problem : {wanted, other}) {
                if (problem.kind == engine::DamagedData::Kind::Missing) {
                    engine::DamagedData::ReportMissing(problem.file);
                } else {
                    engine::DamagedData::Report(problem.file, "its texts cannot be used");
                }
            }
            co_return;
        }
        // The save keeps the language wanted: the other one is only this run's way out, and the
        // wanted one comes back once its file is mended.
        fellBackFrom = wanted;
    }
    // The result is ignored on purpose: without explanations the game still starts.
    LoadExplanationData();
    co_await engine::Wait{READY_DELAY};
    isReady = true;
}

engine::DamagedData::Problem LocalizationManager::LanguageFileProblem(bool langEn) const {
    const std::string file = LanguageFile(langEn);
    // Meant for after a failed load: a file that exists but did not load counts as damaged.
    return {file, engine::PackagedFiles::Exists(engine::Paths::Data(file))
                      ? engine::DamagedData::Kind::Damaged
                      : engine::DamagedData::Kind::Missing};
}

std::optional<std::string> LocalizationManager::GetLocalizedValue(std::string_view key) const {
    const auto found = localizedText.find(key);
    if (found != localizedText.end()) return found->second;
    // emplace reports true only on the first insertion, so a label asking again does not flood the
    // log.
    if (reportedMissing.emplace(key).second)
        engine::Log::Error("No text for the key \"", key, "\" in the current language");
    return std::nullopt;
}

std::string LocalizationManager::LabelText(std::string_view key) const {
    std::optional<std::string> value = GetLocalizedValue(key);
    return value ? std::move(*value) : std::string(key);
}

bool LocalizationManager::LoadLocalizedText(bool langEn) {
    const std::string fileName = LanguageFile(langEn);
    std::vector<std::string> issues;
    const std::optional<LocalizationData> data =
        LoadStreamingData<LocalizationData>(fileName, issues);
    if (!data) {
        // A failed read or parse adds its reason just before returning, so the last issue is the
        // fatal one: "The language file lang_fr.json is missing."
        loadError = "The language file " + fileName + " " +
                    (issues.empty() ? "is unusable" : issues.back()) + ".";
        engine::Log::Error(loadError);
        return false;
    }
    for (const std::string& issue : issues)
        engine::Log::Warning("The language file ", fileName, " ", issue);
    Table table;
    for (const LocalizationItem& item : data->items) {
        // The first entry of a key rules, so a stray copy further down cannot hide it.
        if (!table.emplace(item.key, item.value).second)
            engine::Log::Warning("The key \"", item.key, "\" appears twice in ", fileName);
    }
    // Reached only with a parsed file, so a failure above keeps the old table. Clearing
    // reportedMissing lets keys missing from the new table be logged afresh.
    localizedText = std::move(table);
    reportedMissing.clear();
    loadError.clear();
    SpeakToServicesIn(langEn);
    return true;
}

bool LocalizationManager::LoadExplanationData() {
    const std::string fileName = ExplanationFile(DataController::PlaysInEnglish());
    std::vector<std::string> issues;
    std::optional<ExplanationData> parsed = LoadStreamingData<ExplanationData>(fileName, issues);
    for (const std::string& issue : issues)
        engine::Log::Error("The explanation file ", fileName, ": ", issue);
    // Unlike the texts, the old explanations go even on failure, so none remain in the previous
    // language.
    explanationData = parsed ? std::move(*parsed) : ExplanationData{};
    return parsed.has_value();
}

bool LocalizationManager::SwitchLanguage(bool langEn) {
    DataController* data = DataController::Instance();
    if (data == nullptr) return false;
    // Loaded before the save state is touched: on failure langEn, the explanations and the
    // listeners see no change, and only loadError is set.
    if (!LoadLocalizedText(langEn)) return false;
    data->gameData.langEn = langEn;
    fellBackFrom.reset();
    LoadExplanationData();
    // Comes last because listeners look their texts up again and must find the new table.
    OnLanguageChanged.Invoke();
    return true;
}

}  // namespace core
