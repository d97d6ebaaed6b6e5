/*
 * Turns finished tests into texts keyed by file path and writes nothing to disk itself.
 * RenderFiles keeps one Sprites for all tests, so a drawing that comes back in another question or
 * test is stored once. QuestionJson registers pictures while it builds the JSON that refers to
 * them. ChoicesAudit works apart from this and reads only the items.
 */
#include "Output.h"

#include "Curve.h"
#include "FrenchText.h"

namespace iqgen {
namespace {

// Gives each picture its path; a picture drawn before keeps the path it got first.
class Sprites {
public:
    std::string Place(const Svg& svg, const std::string& wanted) {
        const std::string text = svg.Text();
        // Sameness is judged on the whole SVG text, so the slightest difference makes a new file.
        if (const auto known = pathOf.find(text); known != pathOf.end()) return known->second;
        std::string path = SPRITE_ROOT + wanted + ".svg";
        pathOf.emplace(text, path);
        // A new drawing needs a `wanted` not used before: emplace does not overwrite, so a second
        // text under the same path would be dropped.
        files.emplace(path, text);
        return path;
    }
    std::map<std::string, std::string> files;

private:
    std::map<std::string, std::string> pathOf;
};

// Test and picture count from 0, the question from 1 with two digits: (0, 9, 'a', 2) gives
// "t0/q10_a2".
std::string Name(int t, std::size_t q, char role, std::size_t n) {
    const std::string number = (q < 9 ? "0" : "") + std::to_string(q + 1);
    return "t" + std::to_string(t) + "/q" + number + "_" + role + std::to_string(n);
}

Json QuestionJson(const Item& item, int t, std::size_t q, Sprites& sprites) {
    Json pictures = Json::array(), answers = Json::array();
    for (std::size_t n = 0; n < item.pictures.size(); ++n)
        pictures.push_back(
            {{"questionSprite", sprites.Place(item.pictures[n], Name(t, q, 'i', n))}});
    for (std::size_t n = 0; n < item.answers.size(); ++n)
        answers.push_back({{"isCorrect", static_cast<int>(n) == item.correct},
                           {"answerSprite", sprites.Place(item.answers[n], Name(t, q, 'a', n))}});
    return {{"questionTextEn", item.question.en},
            {"questionTextFr", FrenchTypeset(item.question.fr)},
            {"questionItems", pictures},
            {"answerItems", answers},
            {"ExplanationEn", item.explanation.en},
            {"ExplanationFr", FrenchTypeset(item.explanation.fr)}};
}

}  // namespace

std::map<std::string, std::string> RenderFiles(const std::vector<Test>& tests) {
    Sprites sprites;
    // Placed before the questions, so the card gets this fixed name whatever they draw.
    sprites.Place(QuestionCard(), "missing");
    Json levels = Json::array();
    for (std::size_t t = 0; t < tests.size(); ++t) {
        Json questions = Json::array();
        for (std::size_t q = 0; q < tests[t].questions.size(); ++q)
            questions.push_back(
                QuestionJson(tests[t].questions[q], static_cast<int>(t), q, sprites));
        levels.push_back(
            {{"iQTestCompleteQuestionData", questions},
             {"gradientTheme",
              {{"color1", tests[t].color1.Catalogue()}, {"color2", tests[t].color2.Catalogue()}}}});
    }
    // Copied only after the loop, since QuestionJson adds files until the last question.
    std::map<std::string, std::string> files = sprites.files;
    files[std::string(SPRITE_ROOT) + "iq_curve.svg"] = CurvePicture();
    files["iqtests.json"] = JsonText({{"iQTestLevelDatas", levels}}, 2000);
    return files;
}

std::string ChoicesAudit(const std::vector<Test>& tests) {
    Json audit = Json::array();
    for (const Test& test : tests) {
        Json questions = Json::array();
        // Features follow the order of the answers, so `correct` indexes both.
        for (const Item& item : test.questions)
            questions.push_back(
                {{"rules", item.rules}, {"correct", item.correct}, {"features", item.features}});
        audit.push_back(questions);
    }
    return JsonText(audit, 200);
}

}  // namespace iqgen
