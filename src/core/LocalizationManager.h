#pragma once
// The language tables of the game: every text that depends on the language is looked up here by
// key, and the written explanations of the quiz questions come from here. Lives on the long-lived
// object of screen 0 for the whole run; loads the files of the saved language (or, on a first
// start, of the system language) once the save is loaded, and again when the player switches.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/ExplanationData.h"
#include "engine/platform/DamagedData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneSingleton.h"

namespace core {

// One entry of a language file, and the file: {"items": [{"key": ..., "value": ...}, ...]}.
struct LocalizationItem {
    std::string key;
    std::string value;
};

struct LocalizationData {
    std::vector<LocalizationItem> items;
};

// Parses a language file. Items without a text key and value are skipped with a message in
// `issues`; nothing (the reason in `issues`) when the text is not JSON or has no list of items.
std::optional<LocalizationData> ParseLocalizationData(std::string_view text,
                                                      std::vector<std::string>& issues);

class LocalizationManager : public engine::Component,
                            public engine::SceneSingleton<LocalizationManager> {
public:
    static constexpr const char* FIRST_TIME_KEY = "first_time";
    // Set once the player picks a language in the options: from then on the saved language
    // rules at start-up, as it does once "first_time" is set.
    static constexpr const char* LANGUAGE_CHOSEN_KEY = "language_chosen";
    static constexpr float READY_DELAY = 1.0f;

    bool isReady = false;
    // Why the last language file could not be loaded; empty while all is well. At start-up it
    // keeps the game on the loading screen, which shows it.
    std::string loadError;
    // Set at start-up when the language wanted cannot be loaded and the game plays in the other
    // one: the wanted language's file and what is wrong with it. The save keeps the language
    // wanted; a successful switch ends the fallback.
    std::optional<engine::DamagedData::Problem> fellBackFrom;
    // Raised after a language switch, once the new tables are in place.
    engine::Event<> OnLanguageChanged;

    // The text of `key` in the current language; nothing when the table lacks the key (logged
    // once per key and language).
    std::optional<std::string> GetLocalizedValue(std::string_view key) const;
    // What a label shows: the text of `key`, or the key itself when the table lacks it, so a
    // missing text is visible rather than blank.
    std::string LabelText(std::string_view key) const;
    const ExplanationData& GetExplanationData() const { return explanationData; }

    // Replace the table with the English (true) or French (false) file. On failure the previous
    // table stays, `loadError` tells why, and the result is false.
    bool LoadLocalizedText(bool langEn);
    // Replace the explanations with the file of the language the game plays in. A missing or
    // damaged file is logged and leaves no explanations.
    bool LoadExplanationData();
    // Switch the whole game to a language: save state, tables, explanations, then
    // OnLanguageChanged. False, with nothing changed, when that language's file is unusable.
    bool SwitchLanguage(bool langEn);

    static std::string LanguageFile(bool langEn) {
        return langEn ? "lang_en.json" : "lang_fr.json";
    }
    static std::string ExplanationFile(bool langEn) {
        return langEn ? "exp_en.json" : "exp_fr.json";
    }

protected:
    void Awake() override;
    void Start() override;

    // Reads a packaged file and parses it into a LocalizationData or an ExplanationData. Nothing,
    // with the reasons in `issues`, when the file is missing or unusable.
    template <class T>
    static std::optional<T> LoadStreamingData(const std::string& filename,
                                              std::vector<std::string>& issues);

private:
    engine::Routine StartUp();
    // What is wrong with a language file that failed to load (the reason is in the log).
    engine::DamagedData::Problem LanguageFileProblem(bool langEn) const;

    std::map<std::string, std::string, std::less<>> localizedText;
    ExplanationData explanationData;
    mutable std::set<std::string, std::less<>> reportedMissing;
};

}  // namespace core
