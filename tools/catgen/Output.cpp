/*
 * Turns the finished catalogue into a map from file name to content: the pictures, one JSON file
 * with the tests, and one file of explanations for each language. RenderFiles walks categories,
 * tests, levels and questions, while a single SpriteStore takes in each picture met on the way and
 * gives back the name the JSON refers to. The explanation files carry no test names and match the
 * catalogue by position alone, so both walks must keep the same order and leave no entry out.
 */
#include "Output.h"

#include "FrenchText.h"
#include "Kit.h"

namespace catgen {
namespace {

// Wide enough that every explanation stays on one line.
constexpr std::size_t EXPLANATION_WIDTH = 2000;

// Builds the name wanted for a picture from its position: folder "c0/t1/", level 2, question 3,
// role 'a', index 0 give "c0/t1/l2q3a0". The role letter keeps items (i), answers (a) and pictures
// to memorise (m) of one question from sharing a name. All numbers count from 0.
std::string Place(const std::string& folder, int level, int question, char role,
                  std::size_t index) {
    return folder + "l" + std::to_string(level) + "q" + std::to_string(question) + role +
           std::to_string(index);
}

// The sprite and text members of an item or answer; a text cell has no picture and the other
// way round.
Json CellJson(const Cell& cell, const char* spriteKey, const char* textKey, SpriteStore& store,
              const std::string& wanted) {
    // The JSON takes the name the store returns, not the wanted one. For a text cell the store is
    // not called, so the wanted name is simply dropped.
    return {{spriteKey, cell.isText ? "" : store.Place(cell.picture, wanted)},
            {textKey, cell.isText ? cell.text : ""}};
}

Json ItemsJson(const std::vector<Cell>& cells, SpriteStore& store, const std::string& folder,
               int level, int q, char role) {
    // Made an array from the start, so a test without question items, such as odd one out, still
    // gets a list. Text cells count in the index too, so picture numbers may have gaps.
    Json items = Json::array();
    for (std::size_t n = 0; n < cells.size(); ++n) {
        const Cell& cell = cells[n];
        Json item = CellJson(cell, "questionSprite", "questionText", store,
                             Place(folder, level, q, role, n));
        item["isTextType"] = cell.isText;
        items.push_back(item);
    }
    return items;
}

Json QuestionJson(const Question& question, const QuestionColours& colours, SpriteStore& store,
                  const std::string& folder, int level, int q) {
    const Json items = ItemsJson(question.items, store, folder, level, q, 'i');
    Json answers = Json::array();
    for (std::size_t n = 0; n < question.answers.size(); ++n) {
        const Cell& cell = question.answers[n];
        Json answer =
            CellJson(cell, "answerSprite", "answerText", store, Place(folder, level, q, 'a', n));
        // The question stores the right answer as an index, so the flag is true for at most one
        // answer.
        answer["isCorrect"] = static_cast<int>(n) == question.correct;
        answer["isTextType"] = cell.isText;
        answers.push_back(answer);
    }
    Json json = {{"questionItems", items},
                 {"answers", answers},
                 {"questionItemColor", colours.questionItem.Catalogue()},
                 {"questionTextColor", colours.questionText.Catalogue()},
                 {"answerItemColor", colours.answerItem.Catalogue()},
                 {"answerTextColor", colours.answerText.Catalogue()},
                 {"questionMarkColor", colours.mark.Catalogue()},
                 {"questionMarkTextColor", colours.markText.Catalogue()},
                 {"questionCellSize", question.itemGrid.cellSize},
                 {"questionConstraintCount", question.itemGrid.perLine},
                 {"answerCellSize", question.answerGrid.cellSize},
                 {"answerConstraintCount", question.answerGrid.perLine}};
    // The memorise entry is written only when there is something to memorise, so a reader has to
    // take its absence as no memorising phase. Its items have the same form as question items.
    const Memorise& memorise = question.memorise;
    if (!memorise.items.empty())
        json["memorise"] = {{"items", ItemsJson(memorise.items, store, folder, level, q, 'm')},
                            {"seconds", memorise.seconds},
                            {"oneByOne", memorise.oneByOne},
                            {"cellSize", question.memoriseGrid.cellSize},
                            {"constraintCount", question.memoriseGrid.perLine}};
    return json;
}

// Levels and questions are known by their place in the lists. The colours belong to the test but
// are written out with each of its questions.
Json TestJson(const Test& test, SpriteStore& store, const std::string& folder) {
    Json levels = Json::array();
    for (std::size_t level = 0; level < test.levels.size(); ++level) {
        Json questions = Json::array();
        for (std::size_t q = 0; q < test.levels[level].size(); ++q)
            questions.push_back(QuestionJson(test.levels[level][q], test.style.colours, store,
                                             folder, static_cast<int>(level), static_cast<int>(q)));
        levels.push_back({{"completeQuestionList", questions}});
    }
    // The key of the style serves both as the name of the test and in the wanted name of its icon,
    // so changing it changes both: "test_odd_one_out" asks for "icons/test_odd_one_out".
    return {{"name", test.style.key},
            {"itemImage", store.Place(test.style.icon, "icons/" + test.style.key)},
            {"itemColor", test.style.itemColor.Catalogue()},
            {"levelDataList", levels},
            {"cellSize", test.style.cellSize},
            {"constraintCount", test.style.constraintCount}};
}

// Called once per language over the same catalogue, so both files have the same shape and differ
// only in the texts. French goes through FrenchTypeset here, at the last moment; English is
// written as it is.
Json ExplanationJson(const std::vector<Category>& catalogue, bool english) {
    Json categories = Json::array();
    for (const Category& category : catalogue) {
        Json tests = Json::array();
        for (const Test& test : category.tests) {
            // Leaves at the first test, so a category without explanations keeps an entry with an
            // empty list. Skipping the category would shift the ones after it out of step with the
            // catalogue.
            if (!category.explained) break;
            Json levels = Json::array();
            for (const std::vector<Question>& level : test.levels) {
                Json items = Json::array();
                for (std::size_t q = 0; q < level.size(); ++q)
                    items.push_back(
                        {{"expIndex", q},
                         {"explanationText", english ? level[q].explanation.en
                                                     : FrenchTypeset(level[q].explanation.fr)}});
                levels.push_back({{"explanationItems", items}});
            }
            tests.push_back({{"levelExplanations", levels}});
        }
        categories.push_back({{"TestExplanations", tests}});
    }
    return {{"categoryExplanations", categories}};
}

}  // namespace

// The folders come from the positions of category and test, so the third test of the first
// category gets "c0/t2/". Reordering the catalogue therefore changes the names wanted for its
// pictures.
std::map<std::string, std::string> RenderFiles(const std::vector<Category>& catalogue) {
    SpriteStore store;
    Json categories = Json::array();
    for (std::size_t c = 0; c < catalogue.size(); ++c) {
        const Category& category = catalogue[c];
        Json tests = Json::array();
        for (std::size_t t = 0; t < category.tests.size(); ++t)
            tests.push_back(TestJson(category.tests[t], store,
                                     "c" + std::to_string(c) + "/t" + std::to_string(t) + "/"));
        categories.push_back(
            {{"name", category.key},
             {"headerImage", store.Place(category.header, "headers/" + category.key)},
             {"testItemData", tests}});
    }
    // Taken after the loop, once every icon, header and cell picture has been placed; the
    // explanations below add none. The JSON files then join the pictures in the same map.
    std::map<std::string, std::string> files = store.Files();
    files["catalogue.json"] = JsonText({{"tests", categories}}, 160);
    files["exp_en.json"] = JsonText(ExplanationJson(catalogue, true), EXPLANATION_WIDTH);
    files["exp_fr.json"] = JsonText(ExplanationJson(catalogue, false), EXPLANATION_WIDTH);
    return files;
}

}  // namespace catgen
