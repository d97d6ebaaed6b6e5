#include "TestBuilder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "AnswerPlaces.h"
#include "screens/LevelLayout.h"

namespace catgen {
namespace {

constexpr int MAX_ATTEMPTS = 2000;

std::string Signature(const Cell& cell) {
    return cell.isText ? "t:" + cell.text : "p:" + cell.picture.svg;
}

// Two questions are the same when they ask the same, whatever their wrong answers: the same items
// with the gap filled by the right answer (a sequence is one question wherever its gap is), or,
// for a question of answers only, the same set of answers in any order.
std::string Signature(const Puzzle& puzzle) {
    // A memory question asks about what it showed first.
    std::string text;
    for (const Cell& item : puzzle.memorise.items) text += Signature(item) + '\n';
    for (const Cell& item : puzzle.items)
        text +=
            (item.isText && item.text == "?" ? Signature(puzzle.answer) : Signature(item)) + '\n';
    if (!puzzle.items.empty() || !puzzle.memorise.items.empty()) return text;
    std::vector<std::string> answers{Signature(puzzle.answer)};
    for (const Cell& cell : puzzle.wrong) answers.push_back(Signature(cell));
    std::sort(answers.begin(), answers.end());
    for (const std::string& answer : answers) text += '|' + answer;
    return text;
}

// The right answer looks like no wrong one (wrong ones may repeat: the odd one out and the odd
// shade are picked among equal pictures), and every answer is of the same kind.
bool Sound(const Puzzle& puzzle, bool explained) {
    if (puzzle.wrong.empty()) return false;
    for (const Cell& cell : puzzle.wrong)
        if (cell == puzzle.answer || cell.isText != puzzle.answer.isText) return false;
    return !explained || (!puzzle.explanation.en.empty() && !puzzle.explanation.fr.empty());
}

// Items keep the test's count per line (a sequence is one line, an equation one row); answers
// take the layout that gives them the largest cells. Both never outgrow the test's cell size but
// a lone picture item, which may take the larger size the test allows it.
void FitOnScreen(Question& question, const TestStyle& style) {
    namespace layout = screens::level_layout;
    const layout::Box items =
        layout::QuestionArea(layout::SMALLEST_CANVAS_WIDTH, layout::SMALLEST_CANVAS_HEIGHT);
    const layout::Box answers = layout::AnswerArea(layout::SMALLEST_CANVAS_WIDTH);
    const int itemCount = static_cast<int>(question.items.size());
    const bool lonePicture = itemCount == 1 && !question.items[0].isText;
    const float itemMax = static_cast<float>(
        lonePicture && style.itemCellSize > 0 ? style.itemCellSize : style.cellSize);
    const int perLine =
        std::max(question.itemsPerLine > 0 ? question.itemsPerLine : style.constraintCount, 1);
    if (itemCount > 0)
        question.itemGrid = {static_cast<int>(layout::FitCells(itemCount, perLine, items, itemMax)),
                             perLine};
    const Memorise& memorise = question.memorise;
    if (!memorise.items.empty()) {
        const int shown = memorise.oneByOne ? 1 : static_cast<int>(memorise.items.size());
        const int line = memorise.perLine > 0 ? memorise.perLine : shown;
        const float most = static_cast<float>(
            shown == 1 && style.itemCellSize > 0 ? style.itemCellSize : style.cellSize);
        question.memoriseGrid = {static_cast<int>(layout::FitCells(shown, line, items, most)),
                                 line};
    }
    const int answerCount = static_cast<int>(question.answers.size());
    const layout::GridFit fit =
        question.answersPerLine > 0
            ? layout::GridFit{layout::FitCells(answerCount, question.answersPerLine, answers,
                                               static_cast<float>(style.cellSize)),
                              question.answersPerLine}
            : layout::FitGrid(answerCount, answers, static_cast<float>(style.cellSize));
    question.answerGrid = {static_cast<int>(fit.cellSize), fit.perLine};
}

// The answers in the order shown, the right one at `place` (-1: a random place).
Question Shuffled(Puzzle puzzle, Rng& rng, int place) {
    Question question{
        std::move(puzzle.items), puzzle.itemsPerLine, {}, 0, std::move(puzzle.explanation)};
    const int count = static_cast<int>(puzzle.wrong.size()) + 1;
    question.correct = place >= 0 ? place : rng.Int(0, count - 1);
    // Wrong answer w comes from place order[w] of the family's list (0 is the right answer).
    std::vector<int> order(puzzle.wrong.size());
    for (std::size_t w = 0; w < order.size(); ++w) order[w] = static_cast<int>(w) + 1;
    rng.Shuffle(order);
    std::vector<int> from;
    for (int i = 0, w = 0; i < count; ++i)
        from.push_back(i == question.correct ? 0 : order[static_cast<std::size_t>(w++)]);
    for (const int source : from)
        question.answers.push_back(
            source == 0 ? puzzle.answer : puzzle.wrong[static_cast<std::size_t>(source - 1)]);
    question.memorise = std::move(puzzle.memorise);
    if (question.memorise.followsAnswers) {
        std::vector<Cell> placed;
        for (const int source : from)
            placed.push_back(question.memorise.items[static_cast<std::size_t>(source)]);
        question.memorise.items = std::move(placed);
    }
    question.answersPerLine = puzzle.answersPerLine;
    return question;
}

}  // namespace

Test BuildTest(const Family& family, std::uint64_t seed, int categoryIndex, int testIndex,
               bool explained) {
    Test test{family.Style(), {}};
    std::set<std::string> seen;
    AnswerPlaces places(Rng::For(seed, {static_cast<std::uint64_t>(categoryIndex),
                                        static_cast<std::uint64_t>(testIndex), 1u << 20}));
    for (int level = 0; level < LEVELS_PER_TEST; ++level) {
        std::vector<Question>& questions = test.levels.emplace_back();
        for (int q = 0; q < QUESTIONS_PER_LEVEL; ++q) {
            for (int attempt = 0;; ++attempt) {
                if (attempt == MAX_ATTEMPTS) {
                    std::fprintf(
                        stderr, "catgen: %s level %d question %d: no sound puzzle after %d draws\n",
                        test.style.key.c_str(), level, q, MAX_ATTEMPTS);
                    std::exit(1);
                }
                Rng rng = Rng::For(
                    seed, {static_cast<std::uint64_t>(categoryIndex),
                           static_cast<std::uint64_t>(testIndex), static_cast<std::uint64_t>(level),
                           static_cast<std::uint64_t>(q), static_cast<std::uint64_t>(attempt)});
                std::optional<Puzzle> puzzle = family.Draw(family.RuleLevel(level, q), rng);
                if (!puzzle || !Sound(*puzzle, explained) ||
                    !seen.insert(Signature(*puzzle)).second)
                    continue;
                const int place = family.SpreadsAnswerPlaces()
                                      ? places.Next(static_cast<int>(puzzle->wrong.size()) + 1)
                                      : -1;
                questions.push_back(Shuffled(std::move(*puzzle), rng, place));
                FitOnScreen(questions.back(), test.style);
                break;
            }
        }
    }
    return test;
}

}  // namespace catgen
