#pragma once
// What the start-up screen tells the player when the game cannot start: the files that are
// missing or damaged, each named once with its word, or another copy holding the save folder; and
// the notice when one language's texts cannot be read and the game plays in the other. In the
// loaded language, or from the few texts built in here when no language file could be read.

#include <string>
#include <vector>

#include "engine/platform/DamagedData.h"

namespace core {

class LocalizationManager;

struct StartupMessage {
    static constexpr const char* DAMAGED_FILES_KEY = "damaged_files";
    static constexpr const char* FILE_MISSING_KEY = "file_missing";
    static constexpr const char* FILE_DAMAGED_KEY = "file_damaged";
    static constexpr const char* SAVE_FOLDER_BUSY_KEY = "save_folder_busy";
    static constexpr const char* FILE_PLACE = "{file}";

    // `localization` when its texts are loaded, else nothing: the built-in texts in `langEn`'s
    // language.
    static std::string ForProblems(const std::vector<engine::DamagedData::Problem>& problems,
                                   const LocalizationManager* localization, bool langEn);
    static std::string SaveFolderBusy(const LocalizationManager* localization, bool langEn);
    // In the language the player wanted (`wantedEn`), whose texts are the ones that failed.
    static std::string TextsFellBack(const engine::DamagedData::Problem& problem, bool wantedEn);
};

}  // namespace core
