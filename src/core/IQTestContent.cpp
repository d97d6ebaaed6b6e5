#include "core/IQTestContent.h"

#include "core/JsonFields.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace core {
namespace {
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
    t.ReadObject("gradientTheme", [&out](const JsonFields& theme) {
        theme.Read("color1", out.gradientTheme.color1);
        theme.Read("color2", out.gradientTheme.color2);
    });
}
}  // namespace

std::optional<std::vector<IQTestLevelData>> ParseIQTests(std::string_view text,
                                                         std::vector<std::string>& issues) {
    const std::optional<engine::JsonValue> root = JsonFields::ParseObject(text, issues);
    if (!root) return std::nullopt;
    std::vector<IQTestLevelData> tests;
    JsonFields(*root, "", issues).ReadList("iQTestLevelDatas", "test", tests, ReadTest);
    return tests;
}

std::vector<IQTestLevelData> LoadIQTests(const std::string& path) {
    const std::optional<std::string> text = engine::Files::ReadAllText(path);
    if (!text) {
        engine::Log::Error("The IQ tests ", path, " cannot be read; the game has no IQ test");
        return {};
    }
    std::vector<std::string> issues;
    std::optional<std::vector<IQTestLevelData>> tests = ParseIQTests(*text, issues);
    for (const std::string& issue : issues) engine::Log::Error(path, ": ", issue);
    return tests ? std::move(*tests) : std::vector<IQTestLevelData>{};
}

}  // namespace core
