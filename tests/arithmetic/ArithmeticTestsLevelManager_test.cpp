/*
 * Exercises the arithmetic question generator through its public calls: which numbers a question
 * draws, how it is shown, how the six answers are built, and how colours, remembered answers and
 * score counts behave. Apart from the digit colour check, tests start with Open, which seeds the
 * global random source, replaces the manager and picks a test; GenerateQuestion then gives the
 * data they inspect. Helpers turn the shown texts back into numbers, so results are recomputed
 * here rather than read from the manager. The seed is global state, so the fixture clears it when
 * a test ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "arithmetic/ArithmeticTestsLevelManager.h"
#include "engine/platform/Random.h"

namespace {

using arithmetic::ArithmeticTestsLevelManager;

// The values go to OnTestClick as plain ints, and their order matters: one check below uses >=
// MULTIPLICATION to treat products and divisions alike.
enum Test { ADDITION = 0, SUBTRACTION = 1, MULTIPLICATION = 2, DIVISION = 3, MIXED = 4 };
// Large enough for random draws to reach both ends of a range and every permitted button, so
// lowering it can make those checks fail by chance.
constexpr int DRAWS = 300;

// A fresh generator of the chosen test, seeded.
class Generator : public ::testing::Test {
public:
    // Without this the seed set by Open would carry over into later tests of the same process.
    ~Generator() override { engine::Random::ClearGlobalSeed(); }

protected:
    // The seed is set before the manager is rebuilt and the test chosen, so whatever either step
    // draws is repeatable too. The returned reference is to the fixture's single manager: a second
    // Open resets it under references handed out earlier.
    ArithmeticTestsLevelManager& Open(int test, std::uint64_t seed = 11) {
        engine::Random::SetGlobalSeed(seed);
        generator = ArithmeticTestsLevelManager{};
        generator.OnTestClick(test);
        return generator;
    }

private:
    ArithmeticTestsLevelManager generator;
};

// Operands sit at even positions and marks at odd ones, so 24 / 4 gives "24", "/", "4".
std::vector<std::string> Texts(const core::CompleteQuestionData& question) {
    std::vector<std::string> texts;
    for (const core::QuestionItemData& item : question.questionItems)
        texts.push_back(item.questionText);
    return texts;
}

// Returns the first button flagged as right. With none flagged it records a failure and returns 0,
// because the fatal FAIL() cannot be used in a function that returns a value.
int CorrectAnswer(const core::CompleteQuestionData& question) {
    for (const core::AnswerButtonData& answer : question.answers)
        if (answer.isCorrect) return std::stoi(answer.answerText);
    ADD_FAILURE() << "no right answer";
    return 0;
}

// The operands a question was drawn from: for a division the shown product stands for the
// first factor, which is the answer.
std::vector<int> DrawnOperands(const core::CompleteQuestionData& question, bool division) {
    std::vector<int> operands;
    // Steps of two skip the marks between the operands.
    for (std::size_t i = 0; i < question.questionItems.size(); i += 2)
        operands.push_back(std::stoi(question.questionItems[i].questionText));
    // A question showing 24 / 4 is first read as {24, 4}; the answer 6 replaces the product and
    // gives {6, 4}.
    if (division) operands[0] = CorrectAnswer(question);
    return operands;
}

// One expectation: question number `question` of `test` draws `operands` numbers, each from low to
// high.
struct Band {
    int test;
    int question;
    std::size_t operands;
    int low;
    int high;  // inclusive
};

class Bands : public Generator, public ::testing::WithParamInterface<Band> {};

TEST_P(Bands, EveryOperandOfTheQuestionComesFromItsRange) {
    const Band band = GetParam();
    ArithmeticTestsLevelManager& generator = Open(band.test);
    // The extremes start at the opposite ends of the range, so the first operand in range replaces
    // them.
    int lowest = band.high;
    int highest = band.low;
    for (int draw = 0; draw < DRAWS; ++draw) {
        const core::CompleteQuestionData& question = generator.GenerateQuestion(band.question);
        const std::vector<int> operands = DrawnOperands(question, band.test == DIVISION);
        ASSERT_EQ(operands.size(), band.operands);
        // One mark stands between neighbours: three operands make five items.
        ASSERT_EQ(question.questionItems.size(), 2 * band.operands - 1);
        for (const int operand : operands) {
            ASSERT_GE(operand, band.low) << "question " << band.question;
            ASSERT_LE(operand, band.high) << "question " << band.question;
            lowest = std::min(lowest, operand);
            highest = std::max(highest, operand);
        }
    }
    // The draws spread over the range, not only a corner of it.
    EXPECT_LT(lowest, band.low + (band.high - band.low) / 4 + 1);
    // The lowest and highest draw must each fall in the outer quarter, with integer division. For
    // 1 to 9 the quarter is 2, so the lowest must be under 4 and the highest over 6.
    EXPECT_GT(highest, band.high - (band.high - band.low) / 4 - 1);
}

// Many rows sit on both sides of a change of range, such as additions 15 and 16 or multiplications
// 45 and 46, so a limit moved by one question fails here. The two division rows expect the same
// ranges as products.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, Bands,
    ::testing::Values(Band{ADDITION, 0, 2, 1, 9}, Band{ADDITION, 15, 2, 1, 9},
                      Band{ADDITION, 16, 2, 10, 99}, Band{ADDITION, 30, 2, 10, 99},
                      Band{ADDITION, 31, 2, 100, 999}, Band{ADDITION, 40, 2, 100, 999},
                      Band{ADDITION, 41, 3, 1, 499}, Band{ADDITION, 50, 3, 1, 499},
                      Band{ADDITION, 51, 3, 500, 998}, Band{SUBTRACTION, 80, 3, 500, 998},
                      Band{MULTIPLICATION, 10, 2, 1, 9}, Band{MULTIPLICATION, 11, 2, 5, 49},
                      Band{MULTIPLICATION, 21, 2, 10, 99}, Band{MULTIPLICATION, 45, 2, 50, 299},
                      Band{MULTIPLICATION, 46, 3, 1, 14}, Band{MULTIPLICATION, 60, 3, 5, 29},
                      Band{MULTIPLICATION, 61, 3, 10, 99}, Band{DIVISION, 0, 2, 1, 9},
                      Band{DIVISION, 61, 3, 10, 99}));

TEST_F(Generator, QuestionsShowOperandsBetweenTheirMarksAndAnswerWithTheirResult) {
    struct Case {
        int test;
        const char* mark;
    };
    for (const Case c : {Case{ADDITION, "+"}, Case{SUBTRACTION, "-"}, Case{MULTIPLICATION, "x"},
                         Case{DIVISION, "/"}}) {
        ArithmeticTestsLevelManager& generator = Open(c.test);
        // For additions these numbers cover two small operands, three of up to 499, and three from
        // 500.
        for (const int q : {3, 45, 70}) {
            const core::CompleteQuestionData& question = generator.GenerateQuestion(q);
            const std::vector<std::string> texts = Texts(question);
            for (std::size_t i = 1; i < texts.size(); i += 2) EXPECT_EQ(texts[i], c.mark);
            const std::vector<int> operands = DrawnOperands(question, c.test == DIVISION);
            int expected = operands[0];
            // Folds from left to right, so three operands a, b, c of a subtraction give a - b - c.
            for (std::size_t i = 1; i < operands.size(); ++i) {
                if (c.test == ADDITION) expected += operands[i];
                if (c.test == SUBTRACTION) expected -= operands[i];
                if (c.test >= MULTIPLICATION) expected *= operands[i];
            }
            // A division shows the product first and asks for the first factor.
            if (c.test == DIVISION) {
                // The first operand was itself read from the right button, so this product is what
                // ties that answer to the numbers shown.
                EXPECT_EQ(std::stoi(texts[0]), expected) << "product first";
                expected = operands[0];
            }
            EXPECT_EQ(CorrectAnswer(question), expected) << c.mark << " question " << q;
        }
    }
}

TEST_F(Generator, ADivisionOfDrawnSixAndFourShowsTwentyFourOverFourAndAsksForSix) {
    ArithmeticTestsLevelManager& generator = Open(DIVISION);
    for (int draw = 0; draw < 2000; ++draw) {
        const core::CompleteQuestionData& question = generator.GenerateQuestion(1);
        // With both operands from 1 to 9 there are 81 ordered pairs, so 2000 draws leave ample
        // room to meet this one.
        if (DrawnOperands(question, true) != std::vector<int>{6, 4}) continue;
        EXPECT_EQ(Texts(question), (std::vector<std::string>{"24", "/", "4"}));
        EXPECT_EQ(CorrectAnswer(question), 6);
        return;
    }
    // Reached only when no draw matched, since the first match returns.
    FAIL() << "6 and 4 were never drawn";
}

TEST_F(Generator, SixDifferentAnswersAroundTheRightOneWhichIsNeverOnTheSixthButton) {
    for (const int test : {ADDITION, SUBTRACTION, MULTIPLICATION, DIVISION, MIXED}) {
        ArithmeticTestsLevelManager& generator = Open(test);
        std::set<int> rightPlaces;
        for (int draw = 0; draw < DRAWS; ++draw) {
            // The question number cycles through 0 to 69, so the answers are checked for small and
            // large operands alike.
            const core::CompleteQuestionData& question = generator.GenerateQuestion(draw % 70);
            ASSERT_EQ(question.answers.size(), 6u);
            const int right = CorrectAnswer(question);
            std::set<int> shown;
            for (std::size_t b = 0; b < question.answers.size(); ++b) {
                const core::AnswerButtonData& answer = question.answers[b];
                EXPECT_TRUE(answer.isTextType);
                const int value = std::stoi(answer.answerText);
                shown.insert(value);
                if (answer.isCorrect) {
                    rightPlaces.insert(static_cast<int>(b));
                } else {
                    EXPECT_NE(value, right);
                    // Around a right answer of 20, the five wrong ones come from 17 to 23 without
                    // 20, which leaves six candidates.
                    EXPECT_LE(std::abs(value - right), 3);
                }
            }
            EXPECT_EQ(shown.size(), 6u) << "six different answers";
        }
        // Equality asks for two things: the last button, index 5, is never right, and each of the
        // other five is right at least once.
        EXPECT_EQ(rightPlaces, (std::set<int>{0, 1, 2, 3, 4})) << "test " << test;
    }
}

TEST_F(Generator, SubtractionsMayGoBelowZero) {
    ArithmeticTestsLevelManager& generator = Open(SUBTRACTION);
    bool negative = false;
    for (int draw = 0; draw < DRAWS && !negative; ++draw)
        negative = CorrectAnswer(generator.GenerateQuestion(2)) < 0;
    EXPECT_TRUE(negative);
}

TEST_F(Generator, TheMixedTestDrawsItsOperationForEveryQuestion) {
    ArithmeticTestsLevelManager& generator = Open(MIXED);
    std::set<std::string> marks;
    // Item 1 is the first mark; sixty questions must show all four.
    for (int q = 0; q < 60; ++q)
        marks.insert(generator.GenerateQuestion(q).questionItems[1].questionText);
    EXPECT_EQ(marks, (std::set<std::string>{"+", "-", "x", "/"}));
}

TEST_F(Generator, ColoursComeFromThePaletteWithAnswerDigitsThatReadOnTheirTile) {
    ArithmeticTestsLevelManager& generator = Open(ADDITION);
    const auto inPalette = [](engine::Color color) {
        const auto& palette = ArithmeticTestsLevelManager::ARITHMETIC_COLORS;
        return std::find(palette.begin(), palette.end(), color) != palette.end();
    };
    std::set<std::string> digitColors;
    for (int q = 0; q < 200; ++q) {
        const core::CompleteQuestionData& question = generator.GenerateQuestion(q);
        EXPECT_TRUE(inPalette(question.questionItemColor));
        EXPECT_TRUE(inPalette(question.answerItemColor));
        EXPECT_TRUE(inPalette(question.questionMarkColor));
        EXPECT_GE(engine::Color::ContrastRatio(question.answerTextColor, question.answerItemColor),
                  4.5)
            << question.answerItemColor.ToHex();
        // Both digit colours have to turn up within the 200 questions, otherwise the comparison
        // below fails.
        digitColors.insert(question.answerTextColor.ToHex());
    }
    // Near white on the dark tiles, black on the light ones.
    EXPECT_EQ(digitColors, (std::set<std::string>{"#FAFAFAFF", "#000000FF"}));
}

TEST(ArithmeticDigits, LightTilesGetDarkDigitsAndDarkTilesNearWhiteOnes) {
    const struct {
        engine::Color tile;
        engine::Color digits;
    } cases[] = {
        {{207, 220, 57, 255}, {0, 0, 0, 255}},       // lime: white read at 1.4:1
        {{255, 193, 7, 255}, {0, 0, 0, 255}},        // amber
        {{139, 195, 74, 255}, {0, 0, 0, 255}},       // light green
        {{26, 35, 126, 255}, {250, 250, 250, 255}},  // indigo
        {{21, 21, 21, 255}, {250, 250, 250, 255}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ArithmeticTestsLevelManager::DigitColorOn(c.tile), c.digits) << c.tile.ToHex();
}

TEST_F(Generator, RecentAnswersAreRememberedOnceEachAndForgottenAtEveryTenthQuestion) {
    ArithmeticTestsLevelManager& generator = Open(ADDITION);
    for (int q = 1; q < 10; ++q) generator.GenerateQuestion(q);
    // A copy, so that clearing the manager's list later leaves it untouched.
    const std::vector<int> remembered = generator.correctAnswersList;
    EXPECT_FALSE(remembered.empty());
    // No fixed size is expected: an answer that comes up twice is stored once, so nine questions
    // may leave fewer than nine entries.
    EXPECT_EQ(std::set<int>(remembered.begin(), remembered.end()).size(), remembered.size());
    // The list is empty after question 10, so that question's own answer is not kept either;
    // question 11 starts it again with one entry.
    generator.GenerateQuestion(10);
    EXPECT_TRUE(generator.correctAnswersList.empty());
    generator.GenerateQuestion(11);
    EXPECT_EQ(generator.correctAnswersList.size(), 1u);
}

TEST_F(Generator, TheScoreCountsTwelvePointsPerRightAnswerFromTheScoreShownLast) {
    ArithmeticTestsLevelManager& generator = Open(ADDITION);
    using Count = ArithmeticTestsLevelManager::ScoreCount;
    // Turns a count into a pair, which can be compared with a single EXPECT_EQ.
    const auto counts = [](Count count) { return std::pair{count.from, count.to}; };
    EXPECT_EQ(counts(generator.UpdateScoreDipslay(1)), std::pair(0, 12));
    EXPECT_EQ(counts(generator.UpdateScoreDipslay(2)), std::pair(12, 24));
    // A restart shows 0 at once, and the next right answer counts from there.
    EXPECT_EQ(counts(generator.InitScore()), std::pair(0, 0));
    // Without the reset this count would start from 24, the score shown last.
    EXPECT_EQ(counts(generator.UpdateScoreDipslay(1)), std::pair(0, 12));
}

TEST_F(Generator, TheSameSeedAsksTheSameQuestions) {
    // Reopens the manager and records item and answer texts in their shown order, so a changed
    // button order counts as a difference too.
    const auto run = [this](std::uint64_t seed) {
        ArithmeticTestsLevelManager& generator = Open(MIXED, seed);
        std::vector<std::string> asked;
        for (int q = 0; q < 30; ++q) {
            const core::CompleteQuestionData& question = generator.GenerateQuestion(q);
            for (const std::string& text : Texts(question)) asked.push_back(text);
            for (const core::AnswerButtonData& answer : question.answers)
                asked.push_back(answer.answerText);
        }
        return asked;
    };
    const std::vector<std::string> first = run(5);
    // The second run follows another on the same fixture, so it also shows that Open leaves
    // nothing behind from the run before.
    EXPECT_EQ(run(5), first);
    EXPECT_NE(run(6), first);
}

}  // namespace
