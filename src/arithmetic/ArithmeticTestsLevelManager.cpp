/*
 * Makes arithmetic questions one at a time, with operand ranges that follow the question index,
 * and turns a count of right answers into a score step. OnTestClick sets the operation, or leaves
 * it to be drawn per question, and that choice selects the operand table and the way the answer is
 * computed. Each question then draws operands, redraws when the answer was used recently, and
 * refills one shared record with texts, colours and answer buttons. GenerateQuestion returns a
 * reference to that record, so the next call overwrites it.
 */
#include "arithmetic/ArithmeticTestsLevelManager.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/platform/Random.h"

namespace arithmetic {
namespace {

// The operands of the questions up to `lastQuestion`: `count` of them, each drawn in [low, high).
struct Band {
    int lastQuestion;
    int count;
    int low;
    int high;
};

// End of each table's last row, high enough to take in the questions past the other rows.
constexpr int LAST = 1 << 30;

// A wrong answer is the right one shifted by at most this much either way.
constexpr int MAX_OFFSET = 3;
// Seven shifts, -3 to 3; leaving out zero gives six wrong answers to choose from.
constexpr std::size_t OFFSETS_COUNT = 2 * MAX_OFFSET + 1;

constexpr std::array<Band, 5> ADDITION_BANDS{{
    {15, 2, 1, 10},
    {30, 2, 10, 100},
    {40, 2, 100, 1000},
    {50, 3, 1, 500},
    {LAST, 3, 500, 999},
}};

// Division uses these rows too, as factors. Every low bound is at least 1, so no product is zero
// and no division shows a zero divisor.
constexpr std::array<Band, 7> MULTIPLICATION_BANDS{{
    {10, 2, 1, 10},
    {20, 2, 5, 50},
    {30, 2, 10, 100},
    {45, 2, 50, 300},
    {50, 3, 1, 15},
    {60, 3, 5, 30},
    {LAST, 3, 10, 100},
}};

// Takes the first band whose lastQuestion is not below the index, so rows must stay in ascending
// order: in the addition table question 15 still draws two numbers from 1 to 9, and question 16
// draws two from 10 to 99.
void DrawOperands(std::span<const Band> bands, int questionIndex, std::vector<int>& operands) {
    const Band* band = &bands.back();
    for (const Band& candidate : bands) {
        if (questionIndex <= candidate.lastQuestion) {
            band = &candidate;
            break;
        }
    }
    operands.clear();
    for (int i = 0; i < band->count; ++i)
        operands.push_back(engine::Random::Range(band->low, band->high));
}

engine::Color RandomColor() {
    const int count = static_cast<int>(ArithmeticTestsLevelManager::ARITHMETIC_COLORS.size());
    return ArithmeticTestsLevelManager::ARITHMETIC_COLORS[static_cast<std::size_t>(
        engine::Random::Range(0, count))];
}

}  // namespace

engine::Color ArithmeticTestsLevelManager::DigitColorOn(engine::Color tile) {
    return engine::Color::ReadableOn(tile, ANSWER_TEXT_COLOR, DARK_DIGIT_COLOR);
}

void ArithmeticTestsLevelManager::OnTestClick(int testIndex) {
    switch (testIndex) {
        case 0:
            testType = ADDITION;
            break;
        case 1:
            testType = SUBTRACTION;
            break;
        case 2:
            testType = MULTIPLICATION;
            break;
        case 3:
            testType = DIVISION;
            break;
        case 4:
            isMixedOperation = true;
            return;  // each question draws its own operation and mark
        default:
            break;
    }
    // An unknown index leaves testType alone, so the mark stays that of the earlier operation.
    operationMark = GetOperationMark();
}

std::string ArithmeticTestsLevelManager::GetOperationMark() const {
    switch (testType) {
        case ADDITION:
            return "+";
        case SUBTRACTION:
            return "-";
        case MULTIPLICATION:
            return "x";
        case DIVISION:
            return "/";
        default:
            return "";
    }
}

const core::CompleteQuestionData& ArithmeticTestsLevelManager::GenerateQuestion(int questionIndex) {
    currentQuestionIndex = questionIndex;
    return SetupFinalQuestion();
}

const core::CompleteQuestionData& ArithmeticTestsLevelManager::SetupFinalQuestion() {
    if (isMixedOperation) {
        // The upper bound is excluded, so MIXED_OPERATIONS itself is never drawn. The mark must be
        // refreshed with the type, or the question would show the previous operation's sign.
        testType = engine::Random::Range(ADDITION, MIXED_OPERATIONS);
        operationMark = GetOperationMark();
    }
    DrawCandidate();
    // One pass: a redraw is compared only with the entries after the one it replaced.
    for (const int previous : correctAnswersList)
        if (correctAnswer == previous) DrawCandidate();
    // The single pass can still end on a repeated answer; it is then asked anyway but not stored
    // twice.
    if (std::find(correctAnswersList.begin(), correctAnswersList.end(), correctAnswer) ==
        correctAnswersList.end())
        correctAnswersList.push_back(correctAnswer);
    // Clearing comes after the push, so the answer just made is forgotten as well. Without it
    // small ranges would run out: the first additions only have sums from 2 to 18.
    if (currentQuestionIndex % CLEAR_EVERY == 0) correctAnswersList.clear();
    GenerateQuestionItems(static_cast<int>(operands.size()));
    SetupQuestionItems(question);
    SetupAnswerItems(question);
    return question;
}

void ArithmeticTestsLevelManager::DrawCandidate() {
    DefineOperands();
    DefineCorrectAnswer();
}

void ArithmeticTestsLevelManager::DefineOperands() {
    switch (testType) {
        case ADDITION:
        case SUBTRACTION:
            DefineOperandsForAdditionAndSubtraction();
            break;
        case MULTIPLICATION:
        case DIVISION:
            DefineOperandsForMultiplication();
            break;
        default:
            operands.clear();
            break;
    }
}

void ArithmeticTestsLevelManager::DefineOperandsForAdditionAndSubtraction() {
    DrawOperands(ADDITION_BANDS, currentQuestionIndex, operands);
}

void ArithmeticTestsLevelManager::DefineOperandsForMultiplication() {
    DrawOperands(MULTIPLICATION_BANDS, currentQuestionIndex, operands);
}

// Works from left to right on the operands in drawn order, so a subtraction can go below zero: 3
// and 8 give -5. For division it also rewrites operands[0]: 3 and 4 multiply to 12, the swap shows
// 12 / 4 and leaves 3 as the answer.
void ArithmeticTestsLevelManager::DefineCorrectAnswer() {
    if (operands.empty()) {
        correctAnswer = 0;
        return;
    }
    correctAnswer = operands[0];
    for (std::size_t i = 1; i < operands.size(); ++i) {
        if (testType == MULTIPLICATION || testType == DIVISION) {
            correctAnswer *= operands[i];
        } else if (testType == SUBTRACTION) {
            correctAnswer -= operands[i];
        } else if (testType == ADDITION) {
            correctAnswer += operands[i];
        }
    }
    // The product is shown first and the first factor is asked for: every division is exact.
    if (testType == DIVISION) std::swap(operands[0], correctAnswer);
}

// Operands and marks alternate, so three operands need five items; the zero case keeps -1 from
// becoming a huge size. The record still holds the last question, hence the reset of sprites and
// flags: an old isCorrect would leave a second right button.
void ArithmeticTestsLevelManager::GenerateQuestionItems(int operandsCount) {
    const std::size_t items =
        operandsCount > 0 ? static_cast<std::size_t>(2 * operandsCount - 1) : 0;
    question.questionItems.resize(items);
    for (core::QuestionItemData& item : question.questionItems) {
        item.questionSprite.clear();
        item.isTextType = true;
    }
    question.answers.resize(ANSWERS_COUNT);
    for (core::AnswerButtonData& answer : question.answers) {
        answer.answerSprite.clear();
        answer.isCorrect = false;
        answer.isTextType = true;
    }
    question.questionItemColor = RandomColor();
    question.answerItemColor = RandomColor();
    question.questionMarkColor = RandomColor();
    // Must follow the draw of answerItemColor, which the digits have to stand out against.
    question.answerTextColor = DigitColorOn(question.answerItemColor);
}

// Even items take operands and odd ones the mark: item 4 shows operands[2]. The items must already
// be sized from the current operands.
void ArithmeticTestsLevelManager::SetupQuestionItems(core::CompleteQuestionData& record) const {
    for (std::size_t i = 0; i < record.questionItems.size(); ++i)
        record.questionItems[i].questionText =
            i % 2 == 1 ? operationMark : std::to_string(operands[i / 2]);
}

void ArithmeticTestsLevelManager::SetupAnswerItems(core::CompleteQuestionData& record) const {
    // The sixth button never holds the right answer.
    const int p = engine::Random::Range(0, ANSWERS_COUNT - 1);
    record.answers[static_cast<std::size_t>(p)].answerText = std::to_string(correctAnswer);
    record.answers[static_cast<std::size_t>(p)].isCorrect = true;

    // The offsets -3..3 by position, in the order of a fresh generator's keys.
    std::mt19937 keys = engine::Random::NewGenerator();
    const std::vector<std::size_t> order =
        engine::RandomOrder(OFFSETS_COUNT, [&keys] { return keys(); });

    // Six non-zero offsets for five buttons: the one met at the right answer's place is dropped.
    int k = 0;
    for (const std::size_t position : order) {
        const int offset = static_cast<int>(position) - MAX_OFFSET;
        if (offset == 0) continue;
        // With p = 2, the first two offsets fill buttons 0 and 1, the third is dropped, and the
        // last three fill 3, 4 and 5. The offsets differ and none is zero, so no two buttons show
        // the same number.
        if (k == p) {
            k = p + 1;
            continue;
        }
        record.answers[static_cast<std::size_t>(k)].answerText =
            std::to_string(correctAnswer + offset);
        if (k == ANSWERS_COUNT - 1) break;
        k += 1;
    }
}

ArithmeticTestsLevelManager::ScoreCount ArithmeticTestsLevelManager::InitScore() {
    previousScore = 0;
    return {};
}

// Takes the total of right answers so far, not an increase. Going from 1 to 2 gives a step from
// one to two times POINTS_PER_ANSWER, and its end is kept as the start of the next step.
ArithmeticTestsLevelManager::ScoreCount ArithmeticTestsLevelManager::UpdateScoreDipslay(
    int correctAnswersCount) {
    const ScoreCount count{previousScore, POINTS_PER_ANSWER * correctAnswersCount};
    previousScore = count.to;
    return count;
}

}  // namespace arithmetic
