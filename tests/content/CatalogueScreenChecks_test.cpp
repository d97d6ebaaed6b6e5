// The content validator lays out every question on the level screen of each phone window, judges
// repeats on the question alone, simulates colour-blind vision on pictures told apart by colour
// and sets every explanation in its card; each fault is reported with its place.

#include <gtest/gtest.h>

#include <string>

#include "ValidatorRun.h"

using content_tests::Outcome;
using content_tests::Validate;
using fixtures::Json;

namespace {

// An item drawn as text; the sprite stays empty because isTextType selects the text.
Json TextItem(const std::string& text) {
    return {{"questionSprite", ""}, {"questionText", text}, {"isTextType", true}};
}

Json TextAnswer(const std::string& text, bool correct) {
    return {
        {"answerSprite", ""}, {"answerText", text}, {"isCorrect", correct}, {"isTextType", true}};
}

Json PictureAnswer(const std::string& sprite, bool correct) {
    return {{"answerSprite", sprite},
            {"answerText", ""},
            {"isCorrect", correct},
            {"isTextType", false}};
}

// Returns a reference into the catalogue, so writing to it edits the catalogue that is validated
// afterwards. It reaches only the first test of a category, which the reports call test 0.
Json& QuestionAt(Json& catalogue, int level, int question, int category = 0) {
    return catalogue["tests"][category]["testItemData"][0]["levelDataList"][level]
                    ["completeQuestionList"][question];
}

// A white tile with one coloured disc. Two tiles differ in nothing but the disc's colour, which is
// the situation the colour check looks for.
std::string Tile(const char* colour) {
    return std::string(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 128 128\"><rect "
               "x=\"3\" y=\"3\" width=\"122\" height=\"122\" fill=\"#FFFFFF\"/><circle "
               "cx=\"64\" cy=\"64\" r=\"40\" fill=\"") +
           colour + "\"/></svg>\n";
}

}  // namespace

// Each case replaces the grid of one question and expects either a clean run or one particular
// report. The sizes in the reports are width by height and include gaps of 16: six answers in
// cells of 200, two to a line, make three lines, so 2 x 200 + 16 = 416 by 3 x 200 + 2 x 16 = 632.
TEST(CatalogueScreenChecks, GridsThatLeaveTheirAreaOrLieUnderAControlAreReported) {
    const struct {
        const char* what;
        int count;
        int cellSize, perLine;
        bool fits;
        // Left empty for grids that fit, where it is not looked at.
        const char* report;
    } cases[] = {
        {"answers", 6, 200, 2, false, "6 answers in cells of 200, 2 to a line, need 416 by 632"},
        {"answers", 6, 172, 3, true, ""},
        {"answers", 9, 150, 3, false, "9 answers in cells of 150, 3 to a line, need 482 by 482"},
        {"items", 20, 89, 5, true, ""},
        // Four lines of five reach the pencil at the question area's top right corner.
        {"items", 20, 100, 5, false,
         "20 items in cells of 100, 5 to a line: items 4 lies under "
         "the pencil"},
        {"items", 9, 170, 3, false, "9 items in cells of 170, 3 to a line, need 542 by 542"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.cellSize));
        // Built anew for each case, so one case's grid does not carry over into the next.
        Json catalogue = fixtures::Catalogue(fixtures::SmallShape());
        Json& question = QuestionAt(catalogue, 0, 1);
        // Converted to std::string because comparing two char pointers would compare addresses,
        // not text.
        const bool answers = std::string(c.what) == "answers";
        if (answers) {
            question["answers"] = Json::array();
            // The texts differ from one another and only the first answer is right, so the grid is
            // the only thing meant to be at fault.
            for (int a = 0; a < c.count; ++a)
                question["answers"].push_back(TextAnswer(std::to_string(a), a == 0));
            question["answerCellSize"] = c.cellSize;
            question["answerConstraintCount"] = c.perLine;
        } else {
            question["questionItems"] = Json::array();
            for (int i = 0; i < c.count; ++i) question["questionItems"].push_back(TextItem("7"));
            question["questionCellSize"] = c.cellSize;
            question["questionConstraintCount"] = c.perLine;
        }
        const Outcome run = Validate(catalogue);
        EXPECT_EQ(run.status, c.fits ? 0 : 1) << run.errors;
        if (c.fits) continue;
        // The place is that of the question edited above, and the window size closes the report
        // because the layout is judged per window.
        EXPECT_NE(run.errors.find(std::string("category 0, test 0, level 0, question 1: ") +
                                  c.report + " at 360x640"),
                  std::string::npos)
            << run.errors;
        // Answers spilling upwards reach the help bar (questions spilling downwards may too: the
        // question area ends where the help bar begins).
        if (answers) {
            EXPECT_NE(run.errors.find("lies under the help bar"), std::string::npos) << run.errors;
        }
    }
}

// Two questions count as the same when their sequences, with the gap filled by the right answer,
// rise by the same steps. 1 2 3 and 4 5 6 both step by 1 and repeat each other; 2 4 6 steps by 2
// and does not.
TEST(CatalogueScreenChecks, ASequenceIsARepeatWhereverItsGapAndWhateverItsWrongAnswers) {
    const struct {
        // The three items shown, with "?" for the gap. The first question's gap is filled by 3 in
        // every case.
        const char* first[3];
        const char* second[3];
        // The right answer of the second question, which fills its gap: 1 ? 3 with 2 reads 1 2 3.
        const char* secondAnswer;
        bool repeat;
    } cases[] = {
        {{"1", "2", "?"}, {"1", "?", "3"}, "2", true},   // 1 2 3 both times
        {{"1", "2", "?"}, {"1", "?", "4"}, "2", false},  // 1 2 3 against 1 2 4
        {{"1", "2", "?"}, {"4", "?", "6"}, "5", true},   // the same steps from another start
        {{"1", "2", "?"}, {"2", "4", "?"}, "6", false},  // twice the steps
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second[2]);
        // Two levels in category 2, which has no explanations.
        Json catalogue = fixtures::Catalogue({{1}, {1}, {2}, {0, 0, 0, 0, 0}});
        // The pair sits in different levels and at different positions, so the comparison has to
        // reach across the levels of a test.
        Json& first = QuestionAt(catalogue, 0, 0, 2);
        Json& second = QuestionAt(catalogue, 1, 3, 2);
        first["questionItems"] = Json::array();
        second["questionItems"] = Json::array();
        for (int i = 0; i < 3; ++i) {
            first["questionItems"].push_back(TextItem(c.first[i]));
            second["questionItems"].push_back(TextItem(c.second[i]));
        }
        // The wrong answers, 5 and 9, differ, and the right one changes place, so a match can come
        // only from the completed sequences.
        first["answers"] = Json::array({TextAnswer("3", true), TextAnswer("5", false)});
        second["answers"] = Json::array({TextAnswer("9", false), TextAnswer(c.secondAnswer, true)});
        const Outcome run = Validate(catalogue);
        EXPECT_EQ(run.status, c.repeat ? 1 : 0) << run.errors;
        // The later question is reported and names the earlier one. Comparing with c.repeat also
        // checks that the report is absent when the sequences differ.
        EXPECT_EQ(run.errors.find("category 2, test 0, level 1, question 3: repeats level 0, "
                                  "question 0") != std::string::npos,
                  c.repeat)
            << run.errors;
    }
}

// Twenty questions whose right answer is always the middle number in the second place: a player
// who picks the answer most like the others, or the second one, never needs to think. Spread over
// the places and ranks, they give nothing away.
TEST(CatalogueScreenChecks, SurfaceRulesThatFindTheRightAnswersAreReported) {
    // The same catalogue is judged both ways, so only the position of the right answers can
    // explain a different outcome.
    for (const bool spread : {false, true}) {
        SCOPED_TRACE(spread ? "spread" : "always the middle one");
        Json catalogue = fixtures::Catalogue({{1}, {1}, {4}, {0, 0, 0, 0, 0}});
        for (int level = 0; level < 4; ++level)
            for (int q = 0; q < 5; ++q) {
                Json& question = QuestionAt(catalogue, level, q, 2);
                // Counts the questions 0 to 19 through the test and takes the remainder by 3.
                // Places 0 and 1 are then right seven times each and place 2 six times, so picking
                // one place finds at most 35 %, close to chance.
                const int right = spread ? (level * 5 + q) % 3 : 1;
                // Sets the flag on all three answers, so exactly one is right whatever the fixture
                // had before.
                for (int a = 0; a < 3; ++a) question["answers"][a]["isCorrect"] = a == right;
            }
        const Outcome run = Validate(catalogue);
        EXPECT_EQ(run.status, spread ? 0 : 1) << run.errors;
        // Reports count places from 1, so place 2 is index 1 here. Both rules must be reported in
        // the first run and neither in the second.
        for (const char* rule :
             {"the answer most like the others finds 100 %", "the answer in place 2 finds 100 %"})
            EXPECT_EQ(run.errors.find(std::string("category 2, test 0: picking ") + rule +
                                      " of the right answers, where chance finds 33 %") !=
                          std::string::npos,
                      !spread)
                << run.errors;
    }
}

// The answers are pictures that differ only in colour, and the case decides whether that
// difference survives simulated colour-blind vision. The greys are 128 and 143 in each channel, so
// they differ in lightness alone.
TEST(CatalogueScreenChecks, ColoursTooCloseForColourBlindPlayersAreReported) {
    const struct {
        const char *right, *wrong;
        bool fits;
    } cases[] = {
        {"#E53935", "#43A047", false},  // red against green: close for a deuteranope
        {"#E02020", "#0080E0", true},   // red against blue stays apart
        {"#808080", "#8F8F8F", true},   // a shade of grey: a small difference every vision keeps
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.right) + " " + c.wrong);
        Json catalogue = fixtures::Catalogue(fixtures::SmallShape());
        Json& question = QuestionAt(catalogue, 0, 4);
        question["answers"] = Json::array({PictureAnswer("sprites/fixture/right.svg", true),
                                           PictureAnswer("sprites/fixture/wrong.svg", false)});
        // The callback writes both pictures into the run's data folder under the names the answers
        // use. The font has to be passed explicitly because the callback comes after it.
        const Outcome run = Validate(catalogue, TAVRIN_FONT, [&](const fixtures::DataDir& data) {
            fixtures::WriteFile(data.File("sprites/fixture/right.svg"), Tile(c.right));
            fixtures::WriteFile(data.File("sprites/fixture/wrong.svg"), Tile(c.wrong));
        });
        EXPECT_EQ(run.status, c.fits ? 0 : 1) << run.errors;
        // Matches only the start of the report, up to the words before the difference is
        // described.
        EXPECT_EQ(run.errors.find("category 0, test 0, level 0, question 4: answer 0 and answer 1 "
                                  "differ only by") != std::string::npos,
                  !c.fits)
            << run.errors;
    }
}

TEST(CatalogueScreenChecks, AnExplanationLongerThanItsCardIsReportedPerLanguage) {
    std::string longText;
    // Sixty sentences of 26 characters make 1560, far more than a single line of the card.
    for (int i = 0; i < 60; ++i) longText += "Chaque ligne ajoute deux. ";
    const Outcome run =
        Validate(fixtures::Catalogue(fixtures::SmallShape()), TAVRIN_FONT,
                 [&](const fixtures::DataDir& data) {
                     // Starts from explanations of the same shape as the catalogue, so every
                     // question keeps its explanation and a single text is replaced.
                     Json french = fixtures::Explanations(fixtures::SmallShape());
                     french["categoryExplanations"][1]["TestExplanations"][0]["levelExplanations"]
                           [0]["explanationItems"][2]["explanationText"] = longText;
                     fixtures::WriteFile(data.File("exp_fr.json"), french.dump());
                 });
    EXPECT_EQ(run.status, 1);
    // The indices match the text replaced above: category 1, test 0, level 0, question 2.
    EXPECT_NE(run.errors.find("exp_fr.json: category 1, test 0, level 0, question 2: "),
              std::string::npos)
        << run.errors;
    // The English texts were left alone, so a report naming their file would mean the languages
    // are not judged separately.
    EXPECT_EQ(run.errors.find("exp_en.json"), std::string::npos) << run.errors;
}
