#pragma once
// The written explanations of the quiz questions, one tree per language file ("exp_en.json",
// "exp_fr.json"), matched to the catalogue by position: category, test, level, question.
// Held by the localization manager; replaced whole when the language changes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

struct ExplanationItem {
    int expIndex = 0;  // not in the file: the question index, set when the item is looked up
    std::string explanationText;
};

struct LevelExplanations {
    std::vector<ExplanationItem> explanationItems;
};

struct TestExplanations {
    std::vector<LevelExplanations> levelExplanations;
};

struct CategoryExplanations {
    std::vector<core::TestExplanations> TestExplanations;  // capitalised like the file's key
};

struct ExplanationData {
    std::vector<CategoryExplanations> categoryExplanations;
};

// Parses an explanation file. Missing keys leave empty lists; a field of the wrong type is left
// empty with a message in `issues`; nothing (the reason in `issues`) when the text is not a JSON
// object.
std::optional<ExplanationData> ParseExplanationData(std::string_view text,
                                                    std::vector<std::string>& issues);

}  // namespace core
