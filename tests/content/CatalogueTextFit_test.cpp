// The content validator measures every text of question items and answers with the game's font
// at 0.4 of its test's cell side, and rejects a text that needs more than 90 % of the cell's width.

#include <gtest/gtest.h>

#include <string>

#include "ValidatorRun.h"

using content_tests::Outcome;
using content_tests::Validate;

TEST(CatalogueTextFit, TextsWiderThanTheirCellAreReportedWithTheirPlace) {
    const struct {
        int cellSize;
        const char* text;
        bool answer;  // else the question's item
        bool fits;
    } cases[] = {
        {100, "999", true, true},    // three digits are the most a cell holds
        {100, "1024", true, false},  // four do not, whatever the size: the text grows with the cell
        {0, "1024", true, false},    // 0 stands for 160
        {0, "-12", false, true},    {140, "12345", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        fixtures::Json catalogue = fixtures::Catalogue(fixtures::SmallShape());
        fixtures::Json& test = catalogue["tests"][1]["testItemData"][0];
        test["cellSize"] = c.cellSize;
        fixtures::Json& question = test["levelDataList"][0]["completeQuestionList"][2];
        if (c.answer)
            question["answers"][0]["answerText"] = c.text;
        else
            question["questionItems"][0]["questionText"] = c.text;

        const Outcome run = Validate(catalogue);
        EXPECT_EQ(run.status, c.fits ? 0 : 1) << run.errors;
        const std::string place =
            std::string("catalogue.json: category 1, test 0, level 0, question 2, ") +
            (c.answer ? "answer 0" : "item 0") + ": \"" + c.text + "\" is ";
        EXPECT_EQ(run.errors.find(place) != std::string::npos, !c.fits) << run.errors;
    }
}

TEST(CatalogueTextFit, AFontThatCannotBeOpenedIsAProblem) {
    const Outcome run =
        Validate(fixtures::Catalogue(fixtures::SmallShape()), "/nonexistent/font.ttf");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("/nonexistent/font.ttf: cannot measure texts"), std::string::npos)
        << run.errors;
}
