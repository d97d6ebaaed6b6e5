#include "TestBuilder.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "AnswerPlaces.h"
#include "AnswerSurface.h"
#include "core/SequenceShape.h"
#include "screens/LevelLayout.h"

namespace catgen {
namespace {

constexpr int MAX_ATTEMPTS = 2000;
constexpr std::size_t MAX_PICTURE_BYTES = 4096;  // a quiz picture stays small to read and draw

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
// shade are picked among equal pictures), every answer is of the same kind, and every picture
// shown stays small.
bool Sound(const Puzzle& puzzle, bool explained) {
    if (puzzle.wrong.empty()) return false;
    auto large = [](const Cell& cell) { return cell.picture.svg.size() > MAX_PICTURE_BYTES; };
    if (large(puzzle.answer) || std::any_of(puzzle.items.begin(), puzzle.items.end(), large))
        return false;
    for (const Cell& cell : puzzle.wrong)
        if (cell == puzzle.answer || cell.isText != puzzle.answer.isText || large(cell))
            return false;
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
    const Memorise& memorise = question.memorise;
    if (!memorise.items.empty()) {
        const int shown = memorise.oneByOne ? 1 : static_cast<int>(memorise.items.size());
        const int line = memorise.perLine > 0 ? memorise.perLine : shown;
        const float most = static_cast<float>(
            shown == 1 && style.itemCellSize > 0 ? style.itemCellSize : style.cellSize);
        question.memoriseGrid = {static_cast<int>(layout::FitCellsClear(
                                     shown, line, items, most, layout::SMALLEST_CANVAS_WIDTH,
                                     layout::SMALLEST_CANVAS_HEIGHT,
                                     [&](int i) {
                                         return memorise.oneByOne ||
                                                Shows(memorise.items[static_cast<std::size_t>(i)]);
                                     })),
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

// Where a numeric right answer ranks among its question's answers (how many wrong ones are
// smaller), or nothing for other answers.
std::optional<int> NumberRank(const Puzzle& puzzle) {
    if (!puzzle.answer.isText) return std::nullopt;
    const std::optional<long long> right = core::SequenceTermValue(puzzle.answer.text);
    if (!right) return std::nullopt;
    int rank = 0;
    for (const Cell& cell : puzzle.wrong) {
        const std::optional<long long> value =
            cell.isText ? core::SequenceTermValue(cell.text) : std::nullopt;
        if (!value) return std::nullopt;
        rank += *value < *right ? 1 : 0;
    }
    return rank;
}

// How often a numeric right answer has taken each rank so far in a test, by number of answers.
// A question whose rank is already ahead of another is drawn again (for a while), so that over a
// test the right answer is as often the smallest, the largest or a middle one (the one most like
// the others) as chance makes it.
constexpr int RANK_PATIENCE = 300;  // draws, before any rank will do
using RankUse = std::map<int, std::vector<int>>;

bool RankWelcome(const Puzzle& puzzle, const RankUse& use, int attempt) {
    const std::optional<int> rank = NumberRank(puzzle);
    const auto it = use.find(static_cast<int>(puzzle.wrong.size()) + 1);
    if (!rank || it == use.end() || attempt >= RANK_PATIENCE) return true;
    return it->second[static_cast<std::size_t>(*rank)] ==
           *std::min_element(it->second.begin(), it->second.end());
}

void CountRank(const Puzzle& puzzle, RankUse& use) {
    const std::optional<int> rank = NumberRank(puzzle);
    if (!rank) return;
    std::vector<int>& used = use[static_cast<int>(puzzle.wrong.size()) + 1];
    used.resize(puzzle.wrong.size() + 1);
    ++used[static_cast<std::size_t>(*rank)];
}

// How far each surface rule (the answer with the most shapes, the fewest, the most ink, the one
// most like the others) has found the right answers so far in a test, against chance. A question
// that would take a rule more than two questions ahead of chance is drawn again (for a while), so
// that no rule finds a test's right answers by a glance. Tests whose right answer is by design
// the one that differs (`oddOne`) are held to likeness only, as the validator holds them.
constexpr double SURFACE_SLACK = 2.0;

struct SurfaceUse {
    std::array<double, answersurface::RULES.size()> hits{}, chance{};
};

answersurface::Surface Surface(const Cell& cell) {
    return cell.isText ? answersurface::OfText(cell.text)
                       : answersurface::OfPicture(cell.picture.svg);
}

// What each rule gives the right answer of a puzzle.
std::array<double, answersurface::RULES.size()> Shares(const Puzzle& puzzle) {
    std::vector<answersurface::Surface> surfaces{Surface(puzzle.answer)};
    for (const Cell& cell : puzzle.wrong) surfaces.push_back(Surface(cell));
    std::array<double, answersurface::RULES.size()> shares{};
    for (std::size_t r = 0; r < shares.size(); ++r)
        shares[r] = answersurface::RightShare(answersurface::RULES[r], surfaces, 0);
    return shares;
}

bool SurfaceWelcome(const std::array<double, answersurface::RULES.size()>& shares,
                    const Puzzle& puzzle, const SurfaceUse& use, bool oddOne, int attempt) {
    if (attempt >= RANK_PATIENCE) return true;
    const double chance = 1.0 / static_cast<double>(puzzle.wrong.size() + 1);
    for (std::size_t r = 0; r < shares.size(); ++r) {
        if (oddOne && answersurface::RULES[r] != answersurface::Rule::MostAlike) continue;
        if (use.hits[r] + shares[r] > use.chance[r] + chance + SURFACE_SLACK) return false;
    }
    return true;
}

void CountSurface(const std::array<double, answersurface::RULES.size()>& shares,
                  const Puzzle& puzzle, SurfaceUse& use) {
    const double chance = 1.0 / static_cast<double>(puzzle.wrong.size() + 1);
    for (std::size_t r = 0; r < shares.size(); ++r) {
        use.hits[r] += shares[r];
        use.chance[r] += chance;
    }
}

// The answers in the order shown, the right one at `place`.
Question Shuffled(Puzzle puzzle, Rng& rng, int place) {
    Question question{
        std::move(puzzle.items), puzzle.itemsPerLine, {}, 0, std::move(puzzle.explanation)};
    const int count = static_cast<int>(puzzle.wrong.size()) + 1;
    question.correct = place;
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
        placed.reserve(from.size());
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
    RankUse rankUse;
    SurfaceUse surfaceUse;
    const bool oddOne = answersurface::AnswerIsTheOddOne(test.style.key);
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
                    !RankWelcome(*puzzle, rankUse, attempt))
                    continue;
                const auto shares = Shares(*puzzle);
                if (!SurfaceWelcome(shares, *puzzle, surfaceUse, oddOne, attempt) ||
                    !New(*puzzle, test.style.constraintCount, seen))
                    continue;
                CountRank(*puzzle, rankUse);
                CountSurface(shares, *puzzle, surfaceUse);
                // Every place equally often over the test, dealt from a shuffled deck.
                const int place = places.Next(static_cast<int>(puzzle->wrong.size()) + 1);
                questions.push_back(Shuffled(std::move(*puzzle), rng, place));
                FitOnScreen(questions.back(), test.style);
                break;
            }
        }
    }
    return test;
}

}  // namespace catgen
