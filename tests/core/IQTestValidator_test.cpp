/*
 * Runs the validator of the IQ tests on files written to a temporary folder and compares the
 * problems it collects. The starting point is a sound document that yields none; the table of
 * faults then damages one spot in a fresh copy and expects exactly one message. Tests, questions,
 * items and answers are numbered from 0 in the messages, as in the JSON arrays. The last test
 * covers a file that is absent or cut short.
 */
#include "core/IQTestValidator.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/FixtureData.h"
#include "support/TempDir.h"

namespace {

using fixtures::Json;

// Answer n shows a dot of radius n + 1; "copy.svg" shows the same as answer 0.
std::string AnswerPicture(int n) {
    return "sprites/fixture/a" + std::to_string(n) + ".svg";
}
// The radius is the only thing that differs between two pictures, so equal radii give files with
// identical content.
std::string Dot(int radius) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\"><circle r=\"" + std::to_string(radius) +
           "\"/></svg>\n";
}

// Two sound tests of 40 questions: one picture, four answers, the first correct.
Json SoundTests() {
    // The template copied into each of the 40 questions; the French text already has the
    // typographic apostrophe, since a straight one is a fault of its own.
    Json question = {{"questionTextEn", "Which piece completes the picture?"},
                     {"questionTextFr", "Quelle pièce complète l\u2019image ?"},
                     {"questionItems", Json::array({{{"questionSprite", fixtures::PICTURE}}})},
                     {"answerItems", Json::array()},
                     {"ExplanationEn", "Each row turns."},
                     {"ExplanationFr", "Chaque ligne tourne."}};
    for (int n = 0; n < 4; ++n)
        question["answerItems"].push_back(
            {{"isCorrect", n == 0}, {"answerSprite", AnswerPicture(n)}});
    Json test = {{"iQTestCompleteQuestionData", Json::array()},
                 {"gradientTheme", {{"color1", "#5C6BC0FF"}, {"color2", "#26A69AFF"}}}};
    for (int q = 0; q < 40; ++q) test["iQTestCompleteQuestionData"].push_back(question);
    // Both tests are copies of the same value, so damage to one leaves the other sound.
    return {{"iQTestLevelDatas", Json::array({test, test})}};
}

// Writes the document with the pictures it names, validates the folder and returns the messages.
// The folder is new for each call and gone afterwards, so no case sees the files of another.
std::vector<std::string> Problems(const Json& tests) {
    testing_support::TempDir dir;
    fixtures::WriteFile(dir.File("iqtests.json"), tests.dump(2));
    // Radius 9 keeps the question's picture different from the answers, which have radii 1 to 4.
    fixtures::WriteFile(dir.File(fixtures::PICTURE), Dot(9));
    for (int n = 0; n < 4; ++n) fixtures::WriteFile(dir.File(AnswerPicture(n)), Dot(n + 1));
    fixtures::WriteFile(dir.File("sprites/fixture/copy.svg"), Dot(1));
    std::vector<std::string> problems;
    core::ValidateIQTests(dir.path(), problems);
    return problems;
}

// Returns a reference into the document, so the damage functions change it in place; t and q are
// the numbers that appear in the message.
Json& Question(Json& tests, int t, int q) {
    return tests["iQTestLevelDatas"][t]["iQTestCompleteQuestionData"][q];
}

TEST(IQTestValidator, SoundTestsHaveNoProblem) {
    // Comparing with an empty list, not just its size, makes a failure print the unexpected
    // messages.
    EXPECT_EQ(Problems(SoundTests()), std::vector<std::string>{});
}

TEST(IQTestValidator, EachFaultIsNamedWithTheFileAndTheRecord) {
    const struct {
        const char* fault;
        std::function<void(Json&)> damage;
        std::string message;
    } cases[] = {
        {"three tests",
         [](Json& j) { j["iQTestLevelDatas"].push_back(Json(j["iQTestLevelDatas"][0])); },
         "iqtests.json: needs 2 tests, has 3"},
        {"39 questions",
         [](Json& j) { j["iQTestLevelDatas"][1]["iQTestCompleteQuestionData"].erase(39); },
         "iqtests.json: test 1: needs 40 questions, has 39"},
        {"two pictures",
         [](Json& j) {
             // Two is picked because the layout has arrangements for one and three pictures but
             // none between them.
             Question(j, 0, 4)["questionItems"].push_back({{"questionSprite", fixtures::PICTURE}});
         },
         "iqtests.json: test 0, question 4: has 2 pictures; the layout knows 0, 1, 3, 4, 6 or 9"},
        {"a straight apostrophe in French",
         [](Json& j) { Question(j, 1, 7)["ExplanationFr"] = "C'est la bonne."; },
         "iqtests.json: test 1, question 7: the French text has a straight apostrophe where French "
         "sets \"\u2019\" (in \"C'est\")"},
        {"two correct answers",
         [](Json& j) { Question(j, 1, 7)["answerItems"][2]["isCorrect"] = true; },
         "iqtests.json: test 1, question 7: needs exactly one correct answer, has 2"},
        {"no correct answer",
         [](Json& j) { Question(j, 0, 0)["answerItems"][0]["isCorrect"] = false; },
         "iqtests.json: test 0, question 0: needs exactly one correct answer, has 0"},
        {"five answers",
         [](Json& j) {
             // The fifth answer is marked wrong, so there is still exactly one correct answer and
             // only the number of answers is at fault.
             Question(j, 0, 9)["answerItems"].push_back(
                 {{"isCorrect", false}, {"answerSprite", fixtures::PICTURE}});
         },
         "iqtests.json: test 0, question 9: needs 4 or 6 answers, has 5"},
        {"no French question", [](Json& j) { Question(j, 0, 3)["questionTextFr"] = ""; },
         "iqtests.json: test 0, question 3: has no \"questionTextFr\""},
        {"no English explanation", [](Json& j) { Question(j, 1, 39).erase("ExplanationEn"); },
         "iqtests.json: test 1, question 39: has no \"ExplanationEn\""},
        {"a missing picture",
         [](Json& j) {
             // The path has the right form under "sprites/"; only the file is absent, which
             // separates this case from the next.
             Question(j, 0, 2)["answerItems"][3]["answerSprite"] = "sprites/iq/gone.svg";
         },
         "iqtests.json: test 0, question 2, answer 3: \"answerSprite\" names a missing picture "
         "\"sprites/iq/gone.svg\""},
        {"a picture outside the data folder",
         [](Json& j) {
             // Starts with "sprites/" and yet climbs two folders up, ending above the data folder,
             // so a check of the prefix alone would let it pass.
             Question(j, 1, 0)["questionItems"][0]["questionSprite"] = "sprites/../../x.svg";
         },
         "iqtests.json: test 1, question 0, item 0: \"questionSprite\" is \"sprites/../../x.svg\", "
         "not a path under \"sprites/\""},
        {"a wrong type", [](Json& j) { Question(j, 0, 5)["answerItems"][1]["isCorrect"] = "no"; },
         "iqtests.json: test 0, question 5, answer 1: \"isCorrect\" should be true or false"},
    };
    for (const auto& c : cases) {
        // Built anew for each case, so faults don't pile up.
        Json tests = SoundTests();
        c.damage(tests);
        // The whole list is compared: a second message caused by the same fault fails the case as
        // well as a wrong one.
        EXPECT_EQ(Problems(tests), std::vector<std::string>{c.message}) << c.fault;
    }
}

TEST(IQTestValidator, AFileThatCannotBeReadOrParsedIsReported) {
    testing_support::TempDir empty;
    std::vector<std::string> problems;
    core::ValidateIQTests(empty.path(), problems);
    EXPECT_EQ(problems, std::vector<std::string>{"iqtests.json: cannot be read"});

    fixtures::WriteFile(empty.File("iqtests.json"), "{\"iQTestLevelDatas\": [");
    // The list is used again, so the message of the first run is removed before the second is
    // counted.
    problems.clear();
    core::ValidateIQTests(empty.path(), problems);
    ASSERT_EQ(problems.size(), 1u);
    // Tests only that the message begins with the file name; the rest describes the syntax error
    // and is left open.
    EXPECT_EQ(problems[0].rfind("iqtests.json: ", 0), 0u) << problems[0];
}

}  // namespace
