/*
 * Builds the start-up texts from keys: each key is looked up in the loaded language, or in the
 * built-in table when there is no LocalizationManager. A message about files is a heading followed
 * by one line for each problem, with the file's name filled in.
 */
#include "core/StartupMessage.h"

#include <array>
#include <string_view>

#include "core/LocalizationManager.h"
#include "core/Localized.h"

namespace core {
namespace {
struct BuiltIn {
    std::string_view key;
    std::string_view en;
    std::string_view fr;
};

// The language files' own texts, for when neither can be read; and the fallback notice, which
// speaks the language whose file failed.
constexpr std::string_view TEXTS_FELL_BACK = "texts_fell_back";
constexpr std::array BUILT_IN = {
    BuiltIn{StartupMessage::DAMAGED_FILES_KEY,
            "Some of the game's files are missing or damaged. Please reinstall the game.",
            "Des fichiers du jeu manquent ou sont endommagés. Réinstalle le jeu, s’il te plaît."},
    BuiltIn{StartupMessage::FILE_MISSING_KEY, "{file}: missing", "{file} : manquant"},
    BuiltIn{StartupMessage::FILE_DAMAGED_KEY, "{file}: damaged", "{file} : endommagé"},
    BuiltIn{StartupMessage::SAVE_FOLDER_BUSY_KEY, "Tavrin is already running with this save folder",
            "Tavrin est déjà ouvert avec ce dossier de sauvegarde"},
    BuiltIn{TEXTS_FELL_BACK,
            "The English texts cannot be read: the game is in French. Please reinstall the game.",
            "Les textes français ne peuvent pas être lus : le jeu est en anglais. Réinstalle le "
            "jeu, s’il te plaît."},
};

// With a manager, `langEn` is ignored and the loaded language decides. Without one, a key missing
// from the table comes back as it is, so the player still sees something.
std::string Text(std::string_view key, const LocalizationManager* localization, bool langEn) {
    if (localization != nullptr) return localization->LabelText(key);
    for (const BuiltIn& text : BUILT_IN)
        if (text.key == key) return std::string(langEn ? text.en : text.fr);
    return std::string(key);
}

std::string FileLine(const engine::DamagedData::Problem& problem,
                     const LocalizationManager* localization, bool langEn) {
    const bool missing = problem.kind == engine::DamagedData::Kind::Missing;
    std::string line =
        Text(missing ? StartupMessage::FILE_MISSING_KEY : StartupMessage::FILE_DAMAGED_KEY,
             localization, langEn);
    // For a problem with the file "a.json" of kind Missing, "{file}: missing" becomes "a.json:
    // missing".
    FillIn(line, StartupMessage::FILE_PLACE, problem.file);
    return line;
}
}  // namespace

std::string StartupMessage::ForProblems(const std::vector<engine::DamagedData::Problem>& problems,
                                        const LocalizationManager* localization, bool langEn) {
    std::string message = Text(DAMAGED_FILES_KEY, localization, langEn);
    // Each line begins with its own line break, so an empty list leaves just the heading.
    for (const engine::DamagedData::Problem& problem : problems)
        message += "\n" + FileLine(problem, localization, langEn);
    return message;
}

std::string StartupMessage::SaveFolderBusy(const LocalizationManager* localization, bool langEn) {
    return Text(SAVE_FOLDER_BUSY_KEY, localization, langEn);
}

std::string StartupMessage::TextsFellBack(const engine::DamagedData::Problem& problem,
                                          bool wantedEn) {
    // The null manager is deliberate: the one loaded speaks the other language, and
    // TEXTS_FELL_BACK is a key of the built-in table. With `wantedEn` true the player reads in
    // English that the game is in French, then which file failed.
    return Text(TEXTS_FELL_BACK, nullptr, wantedEn) + "\n" + FileLine(problem, nullptr, wantedEn);
}

}  // namespace core
