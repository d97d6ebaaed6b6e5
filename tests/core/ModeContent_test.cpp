// The IQ test and riddle files map onto their records by field name; a faulty field is named.
#include <gtest/gtest.h>

#include "core/IQTestContent.h"
#include "core/RiddleContent.h"

namespace {

// Follows one small document through the parser field by field. A single test with a single
// question is accepted here; the counts of 2 tests and 40 questions are the validator's concern.
TEST(IQTestContent, ReadsTestsQuestionsPicturesAnswersAndTheme) {
    std::vector<std::string> issues;
    const auto tests = core::ParseIQTests(R"({"iQTestLevelDatas": [{
        "iQTestCompleteQuestionData": [{
            "questionTextEn": "Which completes the grid?", "questionTextFr": "Laquelle complète ?",
            "questionItems": [{"questionSprite": "sprites/iq/t0/q0i0.svg"}],
            "answerItems": [{"isCorrect": false, "answerSprite": "a.svg"},
                            {"isCorrect": true, "isSelected": true, "answerSprite": "b.svg"}],
            "ExplanationEn": "Rows add up.", "ExplanationFr": "Les lignes s'additionnent."}],
        "gradientTheme": {"color1": "#3F51B5FF", "color2": "#00000080"}}]})",
                                          issues);
    // Fatal on purpose: the lines below dereference the optional result.
    ASSERT_TRUE(tests);
    EXPECT_TRUE(issues.empty());
    ASSERT_EQ(tests->size(), 1u);
    const core::IQTestLevelData& test = (*tests)[0];
    ASSERT_EQ(test.iQTestCompleteQuestionData.size(), 1u);
    const core::IQTestCompleteQuestionData& q = test.iQTestCompleteQuestionData[0];
    EXPECT_EQ(q.questionTextFr, "Laquelle complète ?");
    ASSERT_EQ(q.questionItems.size(), 1u);
    EXPECT_EQ(q.questionItems[0].questionSprite, "sprites/iq/t0/q0i0.svg");
    ASSERT_EQ(q.answerItems.size(), 2u);
    EXPECT_TRUE(q.answerItems[1].isCorrect);
    EXPECT_FALSE(q.answerItems[1].isSelected);  // run-time state is never read from the file
    EXPECT_EQ(q.ExplanationEn, "Rows add up.");
    // The colour text holds two hex digits per channel, alpha last, so "#3F51B5FF" splits into 3F,
    // 51, B5 and FF.
    EXPECT_EQ(test.gradientTheme.color1, (engine::Color{0x3F, 0x51, 0xB5, 0xFF}));
    // The last two digits of "#00000080" are the alpha, about half opaque.
    EXPECT_EQ(test.gradientTheme.color2.a, 0x80);
}

TEST(IQTestContent, AFaultyFieldIsNamedAndTheRestIsRead) {
    std::vector<std::string> issues;
    // Holds two faults: a number where text belongs, and a word where a hex colour belongs. The
    // answers, explanations and second colour are simply absent.
    const auto tests = core::ParseIQTests(
        R"({"iQTestLevelDatas": [{"iQTestCompleteQuestionData": [{"questionTextEn": 4,
            "questionTextFr": "ok"}], "gradientTheme": {"color1": "blue"}}]})",
        issues);
    ASSERT_TRUE(tests);
    EXPECT_EQ((*tests)[0].iQTestCompleteQuestionData[0].questionTextFr, "ok");
    // Exactly two, so the absent fields raise no issue in the parser. The issues come in file
    // order, the question before the theme.
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_NE(issues[0].find("test 0, question 0"), std::string::npos) << issues[0];
    EXPECT_NE(issues[1].find("gradientTheme"), std::string::npos) << issues[1];
    // With an array at the root there is no record to fill, so the parser gives no result at all
    // and not a partial one.
    EXPECT_FALSE(core::ParseIQTests("[1]", issues));
}

// The number 7 stands where an answer should be text.
TEST(RiddleContent, ReadsRiddlesInOrderAndNamesAFaultyOne) {
    std::vector<std::string> issues;
    const auto riddles = core::ParseRiddles(R"({"riddlesData": [
        {"questionEn": "q1", "correctAnswerEn": "ECHO", "questionFr": "d1",
         "correctAnswerFr": "ECHO"},
        {"questionEn": "q2", "correctAnswerEn": 7, "questionFr": "d2", "correctAnswerFr": "ETE"}]})",
                                            issues);
    ASSERT_TRUE(riddles);
    // The faulty riddle stays in the list, so the riddles after it would keep their positions.
    ASSERT_EQ(riddles->riddlesData.size(), 2u);
    EXPECT_EQ(riddles->riddlesData[0].correctAnswerEn, "ECHO");
    // This field comes after the faulty one in the same riddle, so reading went on past the fault.
    EXPECT_EQ(riddles->riddlesData[1].correctAnswerFr, "ETE");
    ASSERT_EQ(issues.size(), 1u);
    // Riddles are counted from zero in the message, so "riddle 1" is the second.
    EXPECT_NE(issues[0].find("riddle 1"), std::string::npos) << issues[0];
}

}  // namespace
