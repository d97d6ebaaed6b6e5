// The packaged IQ tests are exactly what the IQ generator writes from its seed, pass the IQ test
// validator, use every picture count the layout knows, draw only what the rasteriser draws, and
// give nothing away to a solver that looks only at the answers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "GeneratorRun.h"
#include "core/IQTestContent.h"
#include "core/IQTestValidator.h"
#include "engine/platform/Json.h"
#include "support/FixtureData.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

const fs::path DATA = content_tests::PACKAGED_DATA;

// What the IQ generator owns under `root`.
std::map<std::string, std::string> GeneratedFiles(const fs::path& root) {
    return content_tests::GeneratedFiles(root, {"iqtests.json"}, "sprites/iq");
}

int RunGenerator(const std::string& folder, const std::string& arguments = "") {
    return content_tests::RunGenerator(TAVRIN_IQGEN, folder, arguments);
}

std::vector<core::IQTestLevelData> PackagedTests() {
    std::vector<std::string> issues;
    auto tests = core::ParseIQTests(fixtures::ReadFile(DATA / core::IQ_TESTS_FILE), issues);
    EXPECT_TRUE(issues.empty());
    return tests ? *tests : std::vector<core::IQTestLevelData>{};
}

// What every answer shows, per test and question, as the generator reports it.
engine::JsonValue ChoicesAudit() {
    testing_support::TempDir out;
    const std::string audit = out.File("choices.json");
    EXPECT_EQ(RunGenerator(out.path(), "--choices \"" + audit + "\""), 0);
    return engine::JsonValue::parse(fixtures::ReadFile(audit));
}

}  // namespace

TEST(IQTests, GeneratorReproducesThePackagedTestsByteForByte) {
    testing_support::TempDir out;
    // A picture of an older run must not survive a new one.
    fs::create_directories(fs::path(out.path()) / "sprites/iq/t9");
    std::ofstream(fs::path(out.path()) / "sprites/iq/t9/stale.svg") << "<svg/>";
    ASSERT_EQ(RunGenerator(out.path()), 0);

    const std::map<std::string, std::string> fresh = GeneratedFiles(out.path());
    const std::map<std::string, std::string> packaged = GeneratedFiles(DATA);
    ASSERT_GT(fresh.size(), 80u);
    EXPECT_EQ(fresh.count("sprites/iq/t9/stale.svg"), 0u);
    content_tests::ExpectCommitted(fresh, packaged, "the IQ tests");
}

TEST(IQTests, PackagedTestsAndAnotherSeedPassTheValidator) {
    std::vector<std::string> problems;
    core::ValidateIQTests(DATA.string(), problems);
    EXPECT_EQ(problems, std::vector<std::string>{});

    testing_support::TempDir out;
    ASSERT_EQ(RunGenerator(out.path(), "--seed 777"), 0);
    EXPECT_NE(fixtures::ReadFile(fs::path(out.path()) / "iqtests.json"),
              fixtures::ReadFile(DATA / "iqtests.json"));
    problems.clear();
    core::ValidateIQTests(out.path(), problems);
    EXPECT_EQ(problems, std::vector<std::string>{});
}

TEST(IQTests, EachTestUsesEveryPictureCountOfTheLayoutAndBothAnswerCounts) {
    const std::vector<core::IQTestLevelData> tests = PackagedTests();
    ASSERT_EQ(tests.size(), 2u);
    for (const core::IQTestLevelData& test : tests) {
        std::set<std::size_t> pictures, answers;
        for (const auto& question : test.iQTestCompleteQuestionData) {
            pictures.insert(question.questionItems.size());
            answers.insert(question.answerItems.size());
        }
        EXPECT_EQ(pictures, (std::set<std::size_t>{0, 1, 3, 4, 6, 9}));
        EXPECT_EQ(answers, (std::set<std::size_t>{4, 6}));
        EXPECT_NE(test.gradientTheme.color1, test.gradientTheme.color2);
    }
}

// Over a test, the right answer stands in every place about equally often: always tapping the
// same place is no better than chance.
TEST(IQTests, NoPlaceHoldsTheRightAnswerMoreOftenThanAnother) {
    for (const core::IQTestLevelData& test : PackagedTests()) {
        std::map<std::size_t, std::vector<int>> rightByPlace;  // answer count -> per place
        for (const auto& question : test.iQTestCompleteQuestionData) {
            std::vector<int>& places = rightByPlace[question.answerItems.size()];
            places.resize(question.answerItems.size());
            for (std::size_t n = 0; n < question.answerItems.size(); ++n)
                places[n] += question.answerItems[n].isCorrect ? 1 : 0;
        }
        for (const auto& [answers, places] : rightByPlace)
            EXPECT_LE(*std::max_element(places.begin(), places.end()) -
                          *std::min_element(places.begin(), places.end()),
                      1)
                << answers << " answers";
    }
}

TEST(IQTests, FrenchTextsPutANoBreakSpaceBeforeHighPunctuation) {
    const std::string noBreak = "\u00A0";
    for (const core::IQTestLevelData& test : PackagedTests())
        for (const auto& question : test.iQTestCompleteQuestionData)
            for (const std::string* text : {&question.questionTextFr, &question.ExplanationFr})
                for (std::size_t i = text->find_first_of(":;?!"); i != std::string::npos;
                     i = text->find_first_of(":;?!", i + 1))
                    EXPECT_TRUE(i >= noBreak.size() &&
                                text->compare(i - noBreak.size(), noBreak.size(), noBreak) == 0)
                        << *text;
}

TEST(IQTests, PicturesUseOnlyWhatTheRasteriserDraws) {
    std::size_t pictures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(DATA / "sprites/iq")) {
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path().string());
        ++pictures;
        const std::string svg = fixtures::ReadFile(entry.path());
        EXPECT_EQ(entry.path().extension(), ".svg");
        EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 ", 0), 0u);
        EXPECT_NE(svg.find("</svg>"), std::string::npos);
        for (const char* unsupported :
             {"<text", "<filter", "<image", "<use", "href", "url(", "<style", "<clipPath"})
            EXPECT_EQ(svg.find(unsupported), std::string::npos) << unsupported;
    }
    EXPECT_GT(pictures, 100u);
    EXPECT_TRUE(fs::is_regular_file(DATA / "sprites/iq/iq_curve.svg"));
}

// The number of rules behind a question of each kind never falls along a test and ends higher
// than it starts, and the second test asks for more of them than the first. The odd ones out
// (no pictures) use five relations at least.
TEST(IQTests, DifficultyClimbsWithinEachTestAndFromTheFirstTestToTheSecond) {
    const engine::JsonValue choices = ChoicesAudit();
    const std::vector<core::IQTestLevelData> tests = PackagedTests();
    ASSERT_EQ(choices.size(), 2u);
    double means[2] = {0, 0};
    std::set<int> oddOneOutRules;
    for (std::size_t t = 0; t < 2; ++t) {
        std::map<std::size_t, int> firstByPictures, lastByPictures;
        for (std::size_t q = 0; q < choices[t].size(); ++q) {
            const int rules = choices[t][q]["rules"].get<int>();
            const std::size_t pictures =
                tests[t].iQTestCompleteQuestionData[q].questionItems.size();
            EXPECT_GE(rules, lastByPictures[pictures]) << "test " << t << ", question " << q;
            firstByPictures.try_emplace(pictures, rules);
            lastByPictures[pictures] = rules;
            means[t] += rules / 40.0;
            if (pictures == 0) oddOneOutRules.insert(rules);
        }
        for (const auto& [pictures, first] : firstByPictures)
            EXPECT_GT(lastByPictures[pictures], first)
                << "test " << t << ", questions of " << pictures << " pictures";
    }
    EXPECT_GT(means[1], means[0] + 0.5);
    EXPECT_GE(oddOneOutRules.size(), 5u);
}

// A solver that sees only the answers votes, feature by feature, for the most frequent values and
// picks the answer that matches most of them (ties shared evenly). Over a test it must do no
// better than picking at random.
TEST(IQTests, AnswersAloneGiveNothingAway) {
    const engine::JsonValue choices = ChoicesAudit();
    const std::vector<core::IQTestLevelData> tests = PackagedTests();
    ASSERT_EQ(choices.size(), tests.size());
    for (std::size_t t = 0; t < tests.size(); ++t) {
        double solver = 0, chance = 0;
        const auto& questions = tests[t].iQTestCompleteQuestionData;
        ASSERT_EQ(choices[t].size(), questions.size());
        for (std::size_t q = 0; q < questions.size(); ++q) {
            const auto& answers = questions[q].answerItems;
            const int correct = choices[t][q]["correct"].get<int>();
            ASSERT_TRUE(answers[static_cast<std::size_t>(correct)].isCorrect)
                << "test " << t << ", question " << q;
            const auto& features = choices[t][q]["features"];
            std::vector<int> score(features.size(), 0);
            for (std::size_t f = 0; f < features[0].size(); ++f) {
                std::map<int, int> seen;
                for (const auto& answer : features) ++seen[answer[f].get<int>()];
                int most = 0;
                for (const auto& [value, times] : seen) most = std::max(most, times);
                for (std::size_t a = 0; a < features.size(); ++a)
                    if (seen[features[a][f].get<int>()] == most) ++score[a];
            }
            const int best = *std::max_element(score.begin(), score.end());
            if (score[static_cast<std::size_t>(correct)] == best)
                solver += 1.0 / static_cast<double>(std::count(score.begin(), score.end(), best));
            chance += 1.0 / static_cast<double>(answers.size());
        }
        EXPECT_LE(solver, chance + 1e-9) << "test " << t << ": the answers alone find " << solver
                                         << " right where chance finds " << chance;
    }
}
