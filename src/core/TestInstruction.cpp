#include "core/TestInstruction.h"

#include <set>

#include "core/ContentReport.h"
#include "core/FrenchTypography.h"
#include "core/LocalizationManager.h"
#include "engine/platform/Files.h"

namespace core {

std::string InstructionKey(std::string_view testNameKey) {
    return std::string(testNameKey) + "_task";
}

void ValidateInstructions(const std::string& dataDir, std::vector<std::string>& problems) {
    const std::optional<Catalogue> catalogue = CatalogueToCheckAgainst(dataDir);
    if (!catalogue) return;
    for (const bool english : {true, false}) {
        const std::string file = LocalizationManager::LanguageFile(english);
        const std::string path = dataDir + "/" + file;
        // Content drawn apart from the game's texts (the generator's output) has no language
        // files to check.
        if (!engine::Files::Exists(path)) continue;
        const std::optional<std::string> text = engine::Files::ReadAllText(path);
        std::vector<std::string> issues;
        const std::optional<LocalizationData> table =
            text ? ParseLocalizationData(*text, issues) : std::nullopt;
        if (!table) {
            problems.push_back(file + ": cannot be read");
            continue;
        }
        std::set<std::string, std::less<>> keys;
        for (const LocalizationItem& item : table->items) {
            if (!item.value.empty()) keys.insert(item.key);
            if (!english && HasStraightApostrophe(item.value))
                problems.push_back(file + ": \"" + item.key + "\" " +
                                   StraightApostropheFault(item.value));
        }
        for (std::size_t c = 0; c < catalogue->size(); ++c) {
            const auto& tests = (*catalogue)[c].testItemData;
            for (std::size_t t = 0; t < tests.size(); ++t) {
                const std::string key = InstructionKey(tests[t].name);
                if (!keys.contains(key))
                    problems.push_back(file + ": category " + std::to_string(c) + ", test " +
                                       std::to_string(t) + ": no instruction \"" + key + "\"");
            }
        }
    }
}

}  // namespace core
