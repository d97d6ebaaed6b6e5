/*
 * Runs the content validators on small data folders and compares the problems they report with the
 * expected messages. The table-driven tests generate sound fixture JSON, let a case damage it in
 * memory, write it to a folder and validate that folder. Findings come back through a vector the
 * caller passes in. A catalogue message names the file, then the indices that lead to the faulty
 * record, counted from 0. Explanation files are written beside a catalogue of the same shape, so
 * they match it until a case damages them.
 */
#include "core/ContentValidator.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/FixtureData.h"

namespace {

using fixtures::Json;

// The data folder lives until the function returns, so it is still there while the validator reads
// it.
std::vector<std::string> CatalogueProblems(const Json& catalogue) {
    const fixtures::DataDir data(catalogue);
    std::vector<std::string> problems;
    core::ValidateCatalogue(data.path(), problems);
    return problems;
}

// Indices run category, test, level, question, as in the messages. The result is a reference into
// the catalogue, so assigning to it changes the document that is validated next.
Json& Question(Json& catalogue, int c, int t, int k, int q) {
    return catalogue["tests"][c]["testItemData"][t]["levelDataList"][k]["completeQuestionList"][q];
}

TEST(ContentValidator, ASoundCatalogueHasNoProblem) {
    // The shape has one inner list for each category and one number for each test, which is its
    // count of levels. Category 0 thus has tests of 2 and 1 levels. Category 3 is the arithmetic
    // one: its five tests have 0 levels, which is sound there but a fault in a quiz test.
    EXPECT_EQ(CatalogueProblems(fixtures::Catalogue({{2, 1}, {1}, {1}, {0, 0, 0, 0, 0}})),
              std::vector<std::string>{});
}

TEST(ContentValidator, EachFaultIsNamedWithTheFileAndTheRecord) {
    const struct {
        const char* fault;
        // Edits a sound catalogue in place and must cause exactly one problem, since the whole
        // list is compared with the single message.
        std::function<void(Json&)> damage;
        std::string message;
    } cases[] = {
        {"four questions",
         [](Json& j) {
             // Takes away the last of the five questions, so the remaining ones keep their
             // indices.
             j["tests"][1]["testItemData"][0]["levelDataList"][0]["completeQuestionList"].erase(4);
         },
         "catalogue.json: category 1, test 0, level 0: needs 5 questions, has 4"},
        {"two correct answers",
         [](Json& j) { Question(j, 0, 1, 0, 3)["answers"][2]["isCorrect"] = true; },
         "catalogue.json: category 0, test 1, level 0, question 3: needs exactly one correct "
         "answer, has 2"},
        {"no correct answer",
         [](Json& j) { Question(j, 2, 0, 0, 0)["answers"][1]["isCorrect"] = false; },
         "catalogue.json: category 2, test 0, level 0, question 0: needs exactly one correct "
         "answer, has 0"},
        {"a quiz test without levels",
         [](Json& j) { j["tests"][0]["testItemData"][1]["levelDataList"] = Json::array(); },
         "catalogue.json: category 0, test 1: has no levels"},
        {"four arithmetic tests", [](Json& j) { j["tests"][3]["testItemData"].erase(0); },
         "catalogue.json: category 3: the arithmetic category needs 5 tests, has 4"},
        {"no arithmetic category", [](Json& j) { j["tests"].erase(3); },
         "catalogue.json: needs categories 0 to 3, has 3"},
        {"a missing picture",
         [](Json& j) {
             // The path lies under sprites/, so the rule about the folder is met and the absent
             // file alone is reported. The replaced answer stays a wrong one, which leaves the
             // question with its one correct answer.
             Question(j, 0, 0, 1, 2)["answers"][0] = {{"answerSprite", "sprites/fixture/gone.svg"},
                                                      {"isCorrect", false},
                                                      {"isTextType", false}};
         },
         "catalogue.json: category 0, test 0, level 1, question 2, answer 0: \"answerSprite\" "
         "names a missing picture "
         "\"sprites/fixture/gone.svg\""},
        {"a picture outside the sprites",
         [](Json& j) { j["tests"][2]["headerImage"] = "sprites/../settings.json"; },
         "catalogue.json: category 2: \"headerImage\" is \"sprites/../settings.json\", not a path "
         "under \"sprites/\""},
        {"a picture item without a picture",
         [](Json& j) { Question(j, 1, 0, 0, 4)["questionItems"][0]["isTextType"] = false; },
         "catalogue.json: category 1, test 0, level 0, question 4, item 0: has no picture "
         "\"questionSprite\""},
        {"a short colour",
         [](Json& j) { Question(j, 0, 0, 0, 1)["questionItemColor"] = "#3F51B5"; },
         "catalogue.json: category 0, test 0, level 0, question 1: \"questionItemColor\" is "
         "\"#3F51B5\", not a colour "
         "\"#RRGGBBAA\""},
        {"a wrong type",
         [](Json& j) { Question(j, 0, 0, 0, 0)["answers"][0]["isCorrect"] = "yes"; },
         "catalogue.json: category 0, test 0, level 0, question 0, answer 0: \"isCorrect\" should "
         "be true or false"},
        {"a misspelt key",
         [](Json& j) { j["tests"][1]["testItemData"][0]["levelDatalist"] = Json::array(); },
         "catalogue.json: category 1, test 0: unknown key \"levelDatalist\""},
        {"a question shown twice in a test",
         [](Json& j) { Question(j, 0, 0, 1, 3) = Json(Question(j, 0, 0, 0, 2)); },
         "catalogue.json: category 0, test 0, level 1, question 3: repeats level 0, question 2"},
        {"the same question with its answers in another order",
         [](Json& j) {
             // Question 4 becomes question 1 with answers 0 and 2 exchanged. Whole answer objects
             // are swapped, so each keeps its own correct flag, and the repeat has to be
             // recognised whatever the order of the answers. The later question is reported and
             // the earlier one named.
             Json moved = Question(j, 2, 0, 0, 1);
             std::swap(moved["answers"][0], moved["answers"][2]);
             Question(j, 2, 0, 0, 4) = moved;
         },
         "catalogue.json: category 2, test 0, level 0, question 4: repeats level 0, question 1"},
        {"a wrong answer that looks like the right one",
         [](Json& j) {
             // Answer 1 is the correct one here. Answer 0 takes over its text but not its flag, so
             // the count of correct answers stays at one and just the likeness is reported.
             Json& answers = Question(j, 1, 0, 0, 2)["answers"];
             answers[0]["answerText"] = Json(answers[1]["answerText"]);
         },
         "catalogue.json: category 1, test 0, level 0, question 2, answer 0: looks the same as the "
         "correct answer"},
    };
    for (const auto& c : cases) {
        // A new catalogue for each case keeps one case's damage out of the next.
        Json catalogue = fixtures::Catalogue({{2, 1}, {1}, {1}, {0, 0, 0, 0, 0}});
        c.damage(catalogue);
        EXPECT_EQ(CatalogueProblems(catalogue), std::vector<std::string>{c.message}) << c.fault;
    }
}

// The counterpart of Question for an explanations file, with the same order of indices. The
// capital T in TestExplanations belongs to the key.
Json& Item(Json& explanations, int c, int t, int k, int q) {
    return explanations["categoryExplanations"][c]["TestExplanations"][t]["levelExplanations"][k]
                       ["explanationItems"][q];
}

TEST(ContentValidator, EveryQuestionOfTheExplainedCategoriesHasAnExplanationInBothLanguages) {
    // Shared by the catalogue and both language files. Categories 0 and 1 need explanations, while
    // 2 and 3 do not.
    const std::vector<std::vector<int>> shape{{2, 1}, {1}, {1}, {0, 0, 0, 0, 0}};
    const struct {
        const char* fault;
        std::function<void(Json& en, Json& fr)> damage;
        // A list, because one fault can cost several messages: a missing level is reported once
        // for each of its five questions, a missing category once as a whole.
        std::vector<std::string> messages;
    } cases[] = {
        {"none", [](Json&, Json&) {}, {}},
        {"no entries for categories 2 and 3, which have no explanations",
         [](Json& en, Json& fr) {
             // Index 3 is erased before 2. The other way round, the last entry would have moved
             // down to 2 and nothing would be left at 3.
             for (Json* file : {&en, &fr}) {
                 (*file)["categoryExplanations"].erase(3);
                 (*file)["categoryExplanations"].erase(2);
             }
         },
         {}},
        {"an empty French text",
         [](Json&, Json& fr) { Item(fr, 1, 0, 0, 4)["explanationText"] = ""; },
         {"exp_fr.json: category 1, test 0, level 0, question 4: has no explanation"}},
        {"a level missing in English",
         [](Json& en, Json&) {
             // Level 1 is the second of this test's two levels, so level 0 keeps its index and its
             // explanations.
             en["categoryExplanations"][0]["TestExplanations"][0]["levelExplanations"].erase(1);
         },
         {"exp_en.json: category 0, test 0, level 1, question 0: has no explanation",
          "exp_en.json: category 0, test 0, level 1, question 1: has no explanation",
          "exp_en.json: category 0, test 0, level 1, question 2: has no explanation",
          "exp_en.json: category 0, test 0, level 1, question 3: has no explanation",
          "exp_en.json: category 0, test 0, level 1, question 4: has no explanation"}},
        {"the numbers category missing in French",
         [](Json&, Json& fr) {
             // Erases from the end until category 0 alone is left. Categories 2 and 3 go as well
             // but add no message, as they need no explanations.
             Json& categories = fr["categoryExplanations"];
             while (categories.size() > 1) categories.erase(categories.size() - 1);
         },
         {"exp_fr.json: category 1: has no explanations"}},
    };
    for (const auto& c : cases) {
        // Each case gets its own folder, so no language file is left over from the case before.
        const fixtures::DataDir data(fixtures::Catalogue(shape));
        Json en = fixtures::Explanations(shape), fr = fixtures::Explanations(shape);
        c.damage(en, fr);
        fixtures::WriteFile(data.File("exp_en.json"), en.dump(2));
        fixtures::WriteFile(data.File("exp_fr.json"), fr.dump(2));
        std::vector<std::string> problems;
        core::ValidateExplanations(data.path(), problems);
        EXPECT_EQ(problems, c.messages) << c.fault;
    }

    // Here the French file is not written. That gives one message for the file instead of one for
    // each question it should explain.
    const fixtures::DataDir data(fixtures::Catalogue(shape));
    fixtures::WriteFile(data.File("exp_en.json"), fixtures::Explanations(shape).dump(2));
    std::vector<std::string> problems;
    core::ValidateExplanations(data.path(), problems);
    EXPECT_EQ(problems, std::vector<std::string>{"exp_fr.json: cannot be read"});
}

TEST(ContentValidator, AFileThatIsNotJsonIsReportedWithItsPosition) {
    const fixtures::DataDir data(Json::object());
    fixtures::WriteFile(data.File("catalogue.json"), "{\n  \"tests\": [\n");
    std::vector<std::string> problems;
    core::ValidateCatalogue(data.path(), problems);
    // ASSERT ends the test here if the count is wrong, because the next line indexes the first
    // problem.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(problems[0].starts_with("catalogue.json: not valid JSON: line 3")) << problems[0];
}

TEST(ContentValidator, SettingsNeedAUsableCipherAndProbeWithoutShowingTheKey) {
    const fixtures::DataDir data(Json::object());
    std::vector<std::string> problems;
    core::ValidateSettings(data.path(), problems);
    EXPECT_EQ(problems, std::vector<std::string>{}) << "the packaged settings";

    // The phrase is 31 characters long, one short of the 32 required. The probe address has the
    // file scheme, and the rewarded video id is left out. The full comparison below also proves
    // that the phrase itself is not quoted in a message.
    fixtures::WriteFile(
        data.File("settings.json"),
        R"({"saveKeyPhrase":"secret-but-31-characters-long!!","saveIV":"0123456789abcdef",)"
        R"("connectivityProbeAddress":"file:///etc/hosts","adAppId":"a","bannerAdUnitId":"b",)"
        R"("interstitialAdUnitId":"c"})");
    // A failed EXPECT does not end the test, so findings from the first run are dropped before the
    // second.
    problems.clear();
    core::ValidateSettings(data.path(), problems);
    EXPECT_EQ(problems,
              (std::vector<std::string>{
                  "settings.json: \"saveKeyPhrase\" must be 32 printable ASCII characters",
                  "settings.json: \"connectivityProbeAddress\" must be an http or https address",
                  "settings.json: \"rewardedVideoAdUnitId\" is missing",
              }));
}

}  // namespace
