/*
 * Turns the catalogue's JSON text into nested category, test, level and question records.
 * ParseCatalogue opens the root object and goes down through nested ReadList calls, where each
 * reader fills one record from its own JSON object. LoadCatalogue puts the shared file loading and
 * logging around it. A key read here must also stand in the key tables of ContentValidator.cpp, or
 * the validator reports it as unknown.
 */
#include "core/CatalogueReader.h"

#include "core/AuthoredFile.h"
#include "core/JsonFields.h"

namespace core {
namespace {
// Serves both the items of a question and the items of its memorise phase, which have the same
// form.
void ReadItem(const JsonFields& f, QuestionItemData& item) {
    f.Read("questionSprite", item.questionSprite);
    f.Read("questionText", item.questionText);
    f.Read("isTextType", item.isTextType);
}

void ReadQuestion(const JsonFields& q, CompleteQuestionData& out) {
    q.ReadList("questionItems", "item", out.questionItems, ReadItem);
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
    q.Read("questionCellSize", out.questionCellSize);
    q.Read("questionConstraintCount", out.questionConstraintCount);
    q.Read("answerCellSize", out.answerCellSize);
    q.Read("answerConstraintCount", out.answerConstraintCount);
    // A question without this key keeps an empty phase, so IsShown() is false and it is asked at
    // once.
    q.ReadObject("memorise", [&out](const JsonFields& m) {
        m.ReadList("items", "item", out.memorise.items, ReadItem);
        m.Read("seconds", out.memorise.seconds);
        m.Read("oneByOne", out.memorise.oneByOne);
        m.Read("cellSize", out.memorise.cellSize);
        m.Read("constraintCount", out.memorise.constraintCount);
    });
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
    // Only a root that cannot be used ends the parse; a bad field further down adds an issue and
    // the rest is still read.
    if (!root) return std::nullopt;
    Catalogue catalogue;
    // The root's place is empty, so the messages begin with the category.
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
    // `true` marks the file as required: a single issue is enough for a report to DamagedData,
    // even though the records that were read are still returned.
    return LoadAuthoredFile<Catalogue>(path, "quiz content", ParseCatalogue, true);
}

}  // namespace core
