#include "TestBuilder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "core/SequenceShape.h"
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
    std::string text;
    for (const Cell& item : puzzle.items)
        text +=
            (item.isText && item.text == "?" ? Signature(puzzle.answer) : Signature(item)) + '\n';
    if (!puzzle.items.empty()) return text;
    std::vector<std::string> answers{Signature(puzzle.answer)};
    for (const Cell& cell : puzzle.wrong) answers.push_back(Signature(cell));
    std::sort(answers.begin(), answers.end());
    for (const std::string& answer : answers) text += '|' + answer;
    return text;
}

// The shapes of a question whose items are one line of numbers or letters, gap filled: the same
// steps from another start repeat it too.
std::vector<std::string> Shapes(const Puzzle& puzzle, int testPerLine) {
    std::vector<std::string> terms;
    for (const Cell& item : puzzle.items) {
        if (!item.isText) return {};
        terms.push_back(item.text == "?" ? puzzle.answer.text : item.text);
    }
    const int perLine = puzzle.itemsPerLine > 0 ? puzzle.itemsPerLine : testPerLine;
    if (static_cast<int>(terms.size()) > perLine) return {};
    return core::SequenceShapes(terms);
}

// Whether a question is new to the test, judged on the question alone and on its shapes; a new
// one is remembered.
bool New(const Puzzle& puzzle, int testPerLine, std::set<std::string>& seen) {
    std::vector<std::string> looks = Shapes(puzzle, testPerLine);
    looks.push_back(Signature(puzzle));
    for (const std::string& look : looks)
        if (seen.contains(look)) return false;
    seen.insert(looks.begin(), looks.end());
    return true;
}

// The right answer looks like no wrong one (wrong ones may repeat: the odd one out and the odd
// shade are picked among equal pictures), and every answer is of the same kind.
bool Sound(const Puzzle& puzzle, bool explained) {
    if (puzzle.wrong.empty()) return false;
    for (const Cell& cell : puzzle.wrong)
        if (cell == puzzle.answer || cell.isText != puzzle.answer.isText) return false;
    return !explained || (!puzzle.explanation.en.empty() && !puzzle.explanation.fr.empty());
}

// A blank picture (a place left empty in a pyramid) draws nothing the screen's controls could hide.
bool Shows(const Cell& cell) {
    return cell.isText || std::count(cell.picture.svg.begin(), cell.picture.svg.end(), '<') > 2;
}

// Items keep the test's count per line (a sequence is one line, an equation one row), clear of
// the screen's fixed controls; answers take the layout that gives them the largest cells. Both
// never outgrow the test's cell size but a lone picture item, which may take the larger size the
// test allows it.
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
        question.itemGrid = {
            static_cast<int>(layout::FitCellsClear(
                itemCount, perLine, items, itemMax, layout::SMALLEST_CANVAS_WIDTH,
                layout::SMALLEST_CANVAS_HEIGHT,
                [&](int i) { return Shows(question.items[static_cast<std::size_t>(i)]); })),
            perLine};
    const layout::GridFit fit = layout::FitGrid(static_cast<int>(question.answers.size()), answers,
                                                static_cast<float>(style.cellSize));
    question.answerGrid = {static_cast<int>(fit.cellSize), fit.perLine};
}

// How often the right answer has stood in each place so far in a test, by number of answers: the
// next one takes a place used least, so a test's right answers spread evenly over the places.
using PlaceUse = std::map<int, std::vector<int>>;

int LeastUsedPlace(PlaceUse& use, int count, Rng& rng) {
    std::vector<int>& used = use[count];
    used.resize(static_cast<std::size_t>(count));
    const int fewest = *std::min_element(used.begin(), used.end());
    std::vector<int> places;
    for (int i = 0; i < count; ++i)
        if (used[static_cast<std::size_t>(i)] == fewest) places.push_back(i);
    const int place =
        places[static_cast<std::size_t>(rng.Int(0, static_cast<int>(places.size()) - 1))];
    ++used[static_cast<std::size_t>(place)];
    return place;
}

Question Shuffled(Puzzle puzzle, PlaceUse& use, Rng& rng) {
    Question question{
        std::move(puzzle.items), puzzle.itemsPerLine, {}, 0, std::move(puzzle.explanation)};
    const int count = static_cast<int>(puzzle.wrong.size()) + 1;
    question.correct = LeastUsedPlace(use, count, rng);
    rng.Shuffle(puzzle.wrong);
    for (int i = 0, w = 0; i < count; ++i)
        question.answers.push_back(
            i == question.correct ? puzzle.answer : puzzle.wrong[static_cast<std::size_t>(w++)]);
    return question;
}

}  // namespace

Test BuildTest(const Family& family, std::uint64_t seed, int categoryIndex, int testIndex,
               bool explained) {
    Test test{family.Style(), {}};
    std::set<std::string> seen;
    PlaceUse placeUse;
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
                    !New(*puzzle, test.style.constraintCount, seen))
                    continue;
                questions.push_back(Shuffled(std::move(*puzzle), placeUse, rng));
                FitOnScreen(questions.back(), test.style);
                break;
            }
        }
    }
    return test;
}

}  // namespace catgen
