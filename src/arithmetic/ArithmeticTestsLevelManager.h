#pragma once
// Makes the questions of an arithmetic test from scratch: two or three operands drawn from
// ranges that widen with the question index, the answer, six answer buttons around it, and the
// running score. Plain code, held by the level screen's arithmetic test mode, which shows what it
// returns; lives as long as that screen. Every draw goes through engine::Random, so a seeded run
// asks the same questions.

#include <array>
#include <string>
#include <vector>

#include "core/CatalogueData.h"
#include "engine/ui/Color.h"

namespace arithmetic {

class ArithmeticTestsLevelManager {
public:
    static constexpr int ADDITION = 100;
    static constexpr int SUBTRACTION = 101;
    static constexpr int MULTIPLICATION = 102;
    static constexpr int DIVISION = 103;
    static constexpr int MIXED_OPERATIONS = 104;  // the mixed test is marked by isMixedOperation
    static constexpr int ANSWERS_COUNT = 6;
    static constexpr int POINTS_PER_ANSWER = 12;
    static constexpr int CLEAR_EVERY = 10;  // the repeat memory is emptied at these indices
    static constexpr engine::Color ANSWER_TEXT_COLOR{250, 250, 250, 255};
    // Digits on the palette's light tiles (lime, amber, cyan...) are dark: white reads at 1.5:1
    // there.
    static constexpr engine::Color DARK_DIGIT_COLOR{0, 0, 0, 255};
    // Entries 8, 17, 23 and 25 are the same teal: it comes up four times as often.
    static constexpr std::array<engine::Color, 39> ARITHMETIC_COLORS{{
        {244, 67, 54, 255},   {233, 30, 99, 255},  {156, 39, 176, 255}, {0, 188, 212, 255},
        {103, 58, 183, 255},  {63, 81, 181, 255},  {33, 150, 253, 255}, {3, 169, 244, 255},
        {0, 150, 136, 255},   {76, 175, 80, 255},  {139, 195, 74, 255}, {207, 220, 57, 255},
        {245, 127, 23, 255},  {255, 193, 7, 255},  {255, 152, 0, 255},  {255, 87, 34, 255},
        {158, 158, 158, 255}, {0, 150, 136, 255},  {96, 125, 39, 255},  {55, 71, 79, 255},
        {38, 50, 56, 255},    {21, 21, 21, 255},   {66, 66, 66, 255},   {0, 150, 136, 255},
        {46, 125, 50, 255},   {0, 150, 136, 255},  {85, 139, 47, 255},  {26, 35, 126, 255},
        {230, 81, 0, 255},    {221, 44, 0, 255},   {239, 108, 0, 255},  {126, 87, 194, 255},
        {81, 45, 168, 255},   {92, 107, 192, 255}, {48, 63, 159, 255},  {48, 79, 254, 255},
        {1, 87, 155, 255},    {0, 96, 100, 255},   {0, 105, 92, 255},
    }};

    // The digits' colour on a tile of the palette: near white, or black where that reads better
    // (every tile then reads at 4.5:1 or more).
    static engine::Color DigitColorOn(engine::Color tile);

    // What the score label counts: from the score it shows to the new one.
    struct ScoreCount {
        int from = 0;
        int to = 0;
    };

    int previousScore = 0;
    int testType = 0;
    int currentQuestionIndex = 0;
    bool isMixedOperation = false;
    std::string operationMark;
    std::vector<int> operands;  // in display order
    int correctAnswer = 0;
    std::vector<int> correctAnswersList;  // recent answers, avoided once by a new question

    // The chosen test: 0 addition, 1 subtraction, 2 multiplication, 3 division, 4 mixed.
    void OnTestClick(int testIndex);
    // Question q of the test. The record is this generator's and is rewritten by the next call.
    const core::CompleteQuestionData& GenerateQuestion(int questionIndex);
    // 12 points per right answer, counted from the score shown last.
    ScoreCount UpdateScoreDipslay(int correctAnswersCount);
    // Back to a score of 0, for a test that starts or starts again.
    ScoreCount InitScore();
    std::string GetOperationMark() const;

private:
    const core::CompleteQuestionData& SetupFinalQuestion();
    void DrawCandidate();
    void DefineOperands();
    void DefineOperandsForAdditionAndSubtraction();
    // Division draws its factors the same way, then shows their product first.
    void DefineOperandsForMultiplication();
    void DefineCorrectAnswer();
    void GenerateQuestionItems(int operandsCount);
    void SetupQuestionItems(core::CompleteQuestionData& record) const;
    void SetupAnswerItems(core::CompleteQuestionData& record) const;

    core::CompleteQuestionData question;  // reused, so a question costs no new buffers
};

}  // namespace arithmetic
