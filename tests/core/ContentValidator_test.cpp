#include "core/ContentValidator.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/FixtureData.h"

namespace {

using fixtures::Json;

std::vector<std::string> CatalogueProblems(const Json& catalogue) {
    const fixtures::DataDir data(catalogue);
    std::vector<std::string> problems;
    core::ValidateCatalogue(data.path(), problems);
    return problems;
}

Json& Question(Json& catalogue, int c, int t, int k, int q) {
    return catalogue["tests"][c]["testItemData"][t]["levelDataList"][k]["completeQuestionList"][q];
}

TEST(ContentValidator, ASoundCatalogueHasNoProblem) {
    EXPECT_EQ(CatalogueProblems(fixtures::Catalogue({{2, 1}, {1}, {1}, {0, 0, 0, 0, 0}})),
              std::vector<std::string>{});
}

TEST(ContentValidator, EachFaultIsNamedWithTheFileAndTheRecord) {
    const struct {
        const char* fault;
        std::function<void(Json&)> damage;
        std::string message;
    } cases[] = {
        {"four questions",
         [](Json& j) {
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
    };
    for (const auto& c : cases) {
        Json catalogue = fixtures::Catalogue({{2, 1}, {1}, {1}, {0, 0, 0, 0, 0}});
        c.damage(catalogue);
        EXPECT_EQ(CatalogueProblems(catalogue), std::vector<std::string>{c.message}) << c.fault;
    }
}

TEST(ContentValidator, AFileThatIsNotJsonIsReportedWithItsPosition) {
    const fixtures::DataDir data(Json::object());
    fixtures::WriteFile(data.File("catalogue.json"), "{\n  \"tests\": [\n");
    std::vector<std::string> problems;
    core::ValidateCatalogue(data.path(), problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(problems[0].starts_with("catalogue.json: not valid JSON: line 3")) << problems[0];
}

TEST(ContentValidator, SettingsNeedAUsableCipherAndProbeWithoutShowingTheKey) {
    const fixtures::DataDir data(Json::object());
    std::vector<std::string> problems;
    core::ValidateSettings(data.path(), problems);
    EXPECT_EQ(problems, std::vector<std::string>{}) << "the packaged settings";

    fixtures::WriteFile(
        data.File("settings.json"),
        R"({"saveKeyPhrase":"secret-but-31-characters-long!!","saveIV":"0123456789abcdef",)"
        R"("connectivityProbeAddress":"file:///etc/hosts","adAppId":"a","bannerAdUnitId":"b",)"
        R"("interstitialAdUnitId":"c"})");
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
