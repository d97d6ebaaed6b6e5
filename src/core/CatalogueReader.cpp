#include "core/CatalogueReader.h"

#include "core/JsonFields.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace core {
namespace {
void ReadQuestion(const JsonFields& q, CompleteQuestionData& out) {
    q.ReadList("questionItems", "item", out.questionItems,
               [](const JsonFields& f, QuestionItemData& item) {
                   f.Read("questionSprite", item.questionSprite);
                   f.Read("questionText", item.questionText);
                   f.Read("isTextType", item.isTextType);
               });
    q.ReadList("answers", "answer", out.answers, [](const JsonFields& f, AnswerButtonData& answer) {
        f.Read("answerSprite", answer.answerSprite);
        f.Read("answerText", answer.answerText);
        f.Read("isCorrect", answer.isCorrect);
        f.Read("isTextType", answer.isTextType);
    });
    q.Read("questionItemColor", out.questionItemColor);
    q.Read("questionTextColor", out.questionTextColor);
    q.Read("answerItemColor", out.answerItemColor);
    q.Read("answerTextColor", out.answerTextColor);
    q.Read("questionMarkColor", out.questionMarkColor);
    q.Read("questionMarkTextColor", out.questionMarkTextColor);
}

void ReadTest(const JsonFields& t, TestItemData& out) {
    t.Read("name", out.name);
    t.Read("itemImage", out.itemImage);
    t.Read("itemColor", out.itemColor);
    t.Read("cellSize", out.cellSize);
    t.Read("constraintCount", out.constraintCount);
    t.ReadList("levelDataList", "level", out.levelDataList,
               [](const JsonFields& level, LevelData& l) {
                   level.ReadList("completeQuestionList", "question", l.completeQuestionList,
                                  ReadQuestion);
               });
}
}  // namespace

std::optional<Catalogue> ParseCatalogue(std::string_view text, std::vector<std::string>& issues) {
    const std::optional<engine::JsonValue> root = JsonFields::ParseObject(text, issues);
    if (!root) return std::nullopt;
    Catalogue catalogue;
    JsonFields(*root, "", issues)
        .ReadList("tests", "category", catalogue,
                  [](const JsonFields& c, SelectionCategoryData& out) {
                      c.Read("name", out.name);
                      c.Read("headerImage", out.headerImage);
                      c.ReadList("testItemData", "test", out.testItemData, ReadTest);
                  });
    return catalogue;
}

Catalogue LoadCatalogue(const std::string& path) {
    const std::optional<std::string> text = engine::Files::ReadAllText(path);
    if (!text) {
        engine::Log::Error("The quiz catalogue ", path,
                           " cannot be read; the game has no quiz content");
        return {};
    }
    std::vector<std::string> issues;
    std::optional<Catalogue> catalogue = ParseCatalogue(*text, issues);
    for (const std::string& issue : issues) engine::Log::Error(path, ": ", issue);
    return catalogue ? std::move(*catalogue) : Catalogue{};
}

}  // namespace core
