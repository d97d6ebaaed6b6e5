/*
 * Turns the text of an explanation file into a tree of categories, tests, levels and questions.
 * Each layer is one ReadList call whose callback gets an entry's fields and the record to fill,
 * and calls ReadList for the layer below.
 */
#include "core/ExplanationData.h"

#include "core/JsonFields.h"

namespace core {

// A returned tree can still have gaps, so a caller that needs a complete file must look at
// `issues` as well.
std::optional<ExplanationData> ParseExplanationData(std::string_view text,
                                                    std::vector<std::string>& issues) {
    const std::optional<engine::JsonValue> root = JsonFields::ParseObject(text, issues);
    if (!root) return std::nullopt;
    ExplanationData data;
    const JsonFields fields(*root, "", issues);
    fields.ReadList("categoryExplanations", "category", data.categoryExplanations,
                    [](const JsonFields& category, CategoryExplanations& c) {
                        category.ReadList(
                            "TestExplanations", "test", c.TestExplanations,
                            [](const JsonFields& test, TestExplanations& t) {
                                test.ReadList(
                                    "levelExplanations", "level", t.levelExplanations,
                                    [](const JsonFields& level, LevelExplanations& l) {
                                        level.ReadList(
                                            "explanationItems", "question", l.explanationItems,
                                            [](const JsonFields& item, ExplanationItem& e) {
                                                // Only the text is read and `expIndex` stays 0.
                                                // Position alone ties an explanation to its
                                                // question, so reordering entries in the file would
                                                // attach texts to the wrong questions.
                                                item.Read("explanationText", e.explanationText);
                                            });
                                    });
                            });
                    });
    return data;
}

}  // namespace core
