/*
 * Reads the IQ test file from the data folder, parses it and adds a line to the caller's list for
 * each broken rule. Only a file that can't be read or parsed ends the run early; after that a
 * fault is noted and checking goes on, so one run reports as much as it can. The record's place is
 * built up from test to question to item or answer and passed down, so each message names where it
 * belongs.
 */
#include "core/IQTestValidator.h"

#include <algorithm>
#include <array>

#include "core/ContentReport.h"
#include "core/FrenchTypography.h"
#include "core/GameData.h"
#include "core/IQTestContent.h"

namespace core {
namespace {

// The save keeps one result per test.
constexpr std::size_t TEST_COUNT = IQ_TEST_COUNT;
constexpr std::size_t QUESTIONS_PER_TEST = 40;  // the page indicator and the score's range
constexpr std::array<std::size_t, 6> PICTURE_COUNTS = {0, 1, 3, 4, 6, 9};  // the layout's rows

// What a picture shows: its file's contents, or its path when it cannot be read.
std::string Look(const std::string& dataDir, const std::string& sprite) {
    // Comparing contents lets two files with different names but the same bytes count as the same
    // picture. When a file can't be read, its path stands in, so two answers naming the same
    // missing file still match.
    return ReadContentFile(dataDir + "/" + sprite).value_or(sprite);
}

void CheckQuestion(const std::string& dataDir, const IQTestCompleteQuestionData& question,
                   const std::string& where, const ContentProblems& problems) {
    const std::size_t pictures = question.questionItems.size();
    if (std::find(PICTURE_COUNTS.begin(), PICTURE_COUNTS.end(), pictures) == PICTURE_COUNTS.end())
        problems.Add(where, "has " + std::to_string(pictures) +
                                " pictures; the layout knows 0, 1, 3, 4, 6 or 9");
    const std::size_t answers = question.answerItems.size();
    if (answers != 4 && answers != 6)
        problems.Add(where, "needs 4 or 6 answers, has " + std::to_string(answers));
    // The count is kept because the look-alike check further down runs only when it is exactly 1.
    const auto correct = std::count_if(question.answerItems.begin(), question.answerItems.end(),
                                       [](const IQTestAnswerButtonData& a) { return a.isCorrect; });
    if (correct != 1)
        problems.Add(where, "needs exactly one correct answer, has " + std::to_string(correct));
    const std::pair<const char*, const std::string*> texts[] = {
        {"questionTextEn", &question.questionTextEn},
        {"questionTextFr", &question.questionTextFr},
        {"ExplanationEn", &question.ExplanationEn},
        {"ExplanationFr", &question.ExplanationFr}};
    for (const auto& [key, text] : texts)
        if (text->empty()) problems.Add(where, std::string("has no \"") + key + "\"");
    for (const std::string* french : {&question.questionTextFr, &question.ExplanationFr})
        if (HasStraightApostrophe(*french))
            problems.Add(where, "the French text " + StraightApostropheFault(*french));
    for (std::size_t n = 0; n < pictures; ++n)
        CheckSpritePath(dataDir, question.questionItems[n].questionSprite, "questionSprite",
                        RecordPlace(where, "item", n), problems);
    for (std::size_t n = 0; n < answers; ++n)
        CheckSpritePath(dataDir, question.answerItems[n].answerSprite, "answerSprite",
                        RecordPlace(where, "answer", n), problems);
    // With no correct answer this is end(), which must not be dereferenced; the loop's `correct ==
    // 1` condition guards that.
    const auto right = std::find_if(question.answerItems.begin(), question.answerItems.end(),
                                    [](const IQTestAnswerButtonData& a) { return a.isCorrect; });
    for (std::size_t n = 0; correct == 1 && n < answers; ++n) {
        const IQTestAnswerButtonData& answer = question.answerItems[n];
        // Answers without a path have no picture to compare and are passed over. If answers 0 and
        // 2 have the same bytes and 0 is correct, the line is filed under 2.
        if (!answer.isCorrect && !answer.answerSprite.empty() &&
            Look(dataDir, answer.answerSprite) == Look(dataDir, right->answerSprite))
            problems.Add(RecordPlace(where, "answer", n), "looks the same as the correct answer");
    }
}

}  // namespace

void ValidateIQTests(const std::string& dataDir, std::vector<std::string>& problems) {
    const ContentProblems report(IQ_TESTS_FILE, problems);
    const std::optional<std::string> text = ReadContentFile(dataDir + "/" + IQ_TESTS_FILE);
    if (!text) {
        report.Add("", "cannot be read");
        return;
    }
    std::vector<std::string> issues;
    const std::optional<std::vector<IQTestLevelData>> tests = ParseIQTests(*text, issues);
    // Reported before the early return below, so what the parser said is kept even when it gave no
    // tests. The issues name their own record, hence the empty place.
    for (const std::string& issue : issues) report.Add("", issue);
    if (!tests) return;
    if (tests->size() != TEST_COUNT)
        report.Add("", "needs " + std::to_string(TEST_COUNT) + " tests, has " +
                           std::to_string(tests->size()));
    // Runs over what is there, not over the expected counts: a test with 39 questions gets one
    // line for the count and still has all 39 checked.
    for (std::size_t t = 0; t < tests->size(); ++t) {
        const std::string where = RecordPlace("", "test", t);
        const auto& questions = (*tests)[t].iQTestCompleteQuestionData;
        if (questions.size() != QUESTIONS_PER_TEST)
            report.Add(where, "needs " + std::to_string(QUESTIONS_PER_TEST) + " questions, has " +
                                  std::to_string(questions.size()));
        for (std::size_t q = 0; q < questions.size(); ++q)
            CheckQuestion(dataDir, questions[q], RecordPlace(where, "question", q), report);
    }
}

}  // namespace core
