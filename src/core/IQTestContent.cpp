/*
 * Reads the IQ tests from JSON into plain records. Control runs from the root object down:
 * ParseIQTests passes ReadTest to the list reader, and ReadTest passes ReadQuestion on in the same
 * way. LoadIQTests puts file access in front of that parser.
 */
#include "core/IQTestContent.h"

#include "core/AuthoredFile.h"
#include "core/JsonFields.h"

namespace core {
namespace {
// `isSelected` is not read, so each answer starts out unselected.
void ReadQuestion(const JsonFields& q, IQTestCompleteQuestionData& out) {
    q.Read("questionTextEn", out.questionTextEn);
    q.Read("questionTextFr", out.questionTextFr);
    q.ReadList("questionItems", "item", out.questionItems,
               [](const JsonFields& f, IQTestQuestionItemData& item) {
                   f.Read("questionSprite", item.questionSprite);
               });
    q.ReadList("answerItems", "answer", out.answerItems,
               [](const JsonFields& f, IQTestAnswerButtonData& answer) {
                   f.Read("isCorrect", answer.isCorrect);
                   f.Read("answerSprite", answer.answerSprite);
               });
    q.Read("ExplanationEn", out.ExplanationEn);
    q.Read("ExplanationFr", out.ExplanationFr);
}

void ReadTest(const JsonFields& t, IQTestLevelData& out) {
    t.ReadList("iQTestCompleteQuestionData", "question", out.iQTestCompleteQuestionData,
               ReadQuestion);
    // This callback receives only the fields, not a record as the list callbacks do, so it
    // captures `out` to reach the theme.
    t.ReadObject("gradientTheme", [&out](const JsonFields& theme) {
        theme.Read("color1", out.gradientTheme.color1);
        theme.Read("color2", out.gradientTheme.color2);
    });
}
}  // namespace

// An object without the list gives an empty vector, which differs from the empty optional for text
// that is no JSON object.
std::optional<std::vector<IQTestLevelData>> ParseIQTests(std::string_view text,
                                                         std::vector<std::string>& issues) {
    const std::optional<engine::JsonValue> root = JsonFields::ParseObject(text, issues);
    if (!root) return std::nullopt;
    std::vector<IQTestLevelData> tests;
    JsonFields(*root, "", issues).ReadList("iQTestLevelDatas", "test", tests, ReadTest);
    return tests;
}

std::vector<IQTestLevelData> LoadIQTests(const std::string& path) {
    return LoadAuthoredFile<std::vector<IQTestLevelData>>(path, "IQ tests", ParseIQTests);
}

}  // namespace core
