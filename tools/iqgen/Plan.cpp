#include "Plan.h"

#include "AnswerPlaces.h"

#include <cstdio>
#include <cstdlib>
#include <set>

#include "AnswerPlaces.h"
#include "Completion.h"
#include "Matrix.h"
#include "OddOneOut.h"
#include "Series.h"

namespace iqgen {
namespace {

enum class Kind { Matrix, Series3, Series4, Series6, Completion, OddOneOut };

// Ten kinds in turn, so every stretch of a test mixes matrices, series, a figure to complete and
// an odd one out.
constexpr Kind ROTATION[10] = {Kind::Series3, Kind::Matrix,    Kind::Completion, Kind::Matrix,
                               Kind::Series4, Kind::OddOneOut, Kind::Matrix,     Kind::Series6,
                               Kind::Matrix,  Kind::Completion};

using A = Attr;
using R = Rule;
using Rules = std::vector<AttrRule>;

// The rules of each kind's questions, in the order they come in each test: one rule, then two on
// different attributes, then three; the second test starts where the first ends. A cycle's step
// is its length.
const std::vector<Rules> MATRICES[TEST_COUNT] = {
    {{{A::Count, R::Progression}},
     {{A::Shape, R::Distribution}},
     {{A::Shade, R::Progression}},
     {{A::Turn, R::Progression}},
     {{A::Size, R::Progression}},
     {{A::Lines, R::Overlay}, {A::Shape, R::Constant}},
     {{A::Place, R::Progression}, {A::Shape, R::Constant}},
     {{A::Count, R::Distribution}},
     {{A::Count, R::Progression}, {A::Shape, R::Distribution}},
     {{A::Turn, R::Progression}, {A::Shade, R::Distribution}},
     {{A::Size, R::Progression}, {A::Shape, R::Distribution}},
     {{A::Lines, R::Overlay}, {A::Shade, R::Distribution}},
     {{A::Place, R::Progression}, {A::Shade, R::Progression}},
     {{A::Count, R::Distribution}, {A::Shade, R::Progression}},
     {{A::Lines, R::Subtraction}, {A::Shape, R::Distribution}},
     {{A::Turn, R::Progression}, {A::Size, R::Distribution}}},
    {{{A::Count, R::Progression}, {A::Shade, R::Distribution}},
     {{A::Lines, R::Subtraction}, {A::Shade, R::Progression}},
     {{A::Turn, R::Distribution}, {A::Size, R::Progression}},
     {{A::Place, R::Progression}, {A::Shape, R::Distribution}},
     {{A::Lines, R::Exclusive}, {A::Shape, R::Distribution}},
     {{A::Count, R::Distribution}, {A::Shape, R::Distribution}},
     {{A::Turn, R::Progression}, {A::Shade, R::Distribution}, {A::Size, R::Distribution}},
     {{A::Count, R::Progression}, {A::Shape, R::Distribution}, {A::Shade, R::Distribution}},
     {{A::Lines, R::Overlay}, {A::Turn, R::Progression}, {A::Shade, R::Distribution}},
     {{A::Place, R::Progression}, {A::Shade, R::Distribution}, {A::Shape, R::Distribution}},
     {{A::Size, R::Distribution}, {A::Shape, R::Distribution}, {A::Shade, R::Progression}},
     {{A::Lines, R::Exclusive}, {A::Shade, R::Distribution}, {A::Shape, R::Distribution}},
     {{A::Turn, R::Distribution}, {A::Count, R::Progression}, {A::Shade, R::Distribution}},
     {{A::Lines, R::Subtraction}, {A::Turn, R::Distribution}, {A::Shade, R::Progression}},
     {{A::Count, R::Distribution}, {A::Turn, R::Progression}, {A::Shade, R::Distribution}},
     {{A::Lines, R::Exclusive}, {A::Turn, R::Progression}, {A::Shade, R::Distribution}}}};

// Series of three, four and six pictures, four of each per test. A cycle is shorter than the
// pictures shown, so that it is seen to start again.
const std::vector<Rules> SERIES3[TEST_COUNT] = {
    {{{A::Shade, R::Cycle, 2}},
     {{A::Count, R::Progression}},
     {{A::Turn, R::Progression}, {A::Shade, R::Cycle, 2}},
     {{A::Count, R::Progression}, {A::Shape, R::Cycle, 2}}},
    {{{A::Count, R::Progression}, {A::Shade, R::Cycle, 2}},
     {{A::Turn, R::Progression}, {A::Place, R::Progression}},
     {{A::Count, R::Progression}, {A::Turn, R::Progression}},
     {{A::Turn, R::Progression}, {A::Place, R::Progression}, {A::Shade, R::Cycle, 2}}}};
const std::vector<Rules> SERIES4[TEST_COUNT] = {
    {{{A::Turn, R::Progression}},
     {{A::Shape, R::Cycle, 2}},
     {{A::Place, R::Progression}, {A::Shade, R::Cycle, 2}},
     {{A::Turn, R::Progression}, {A::Size, R::Cycle, 2}}},
    {{{A::Place, R::Progression}, {A::Shade, R::Cycle, 3}},
     {{A::Turn, R::Progression}, {A::Size, R::Cycle, 3}},
     {{A::Count, R::Cycle, 2}, {A::Shade, R::Cycle, 3}},
     {{A::Turn, R::Progression}, {A::Place, R::Progression}, {A::Shade, R::Cycle, 2}}}};
const std::vector<Rules> SERIES6[TEST_COUNT] = {
    {{{A::Place, R::Progression}},
     {{A::Shade, R::Cycle, 3}, {A::Shape, R::Cycle, 2}},
     {{A::Place, R::Progression}, {A::Shape, R::Cycle, 3}},
     {{A::Turn, R::Progression}, {A::Shade, R::Cycle, 3}}},
    {{{A::Turn, R::Progression}, {A::Shade, R::Cycle, 3}},
     {{A::Place, R::Progression}, {A::Shape, R::Cycle, 3}, {A::Shade, R::Cycle, 2}},
     {{A::Turn, R::Progression}, {A::Count, R::Cycle, 3}, {A::Shade, R::Cycle, 2}},
     {{A::Turn, R::Progression}, {A::Place, R::Progression}, {A::Shade, R::Cycle, 3}}}};

// Pictures to complete: what changes from left to right, what from top to bottom, and whether
// directions turn by eighths; harder from the first to the last of each test (two changes, then
// a turn, then turns that add up, then three changes, then eighths), the second test going on
// from where the first ends.
struct Changes {
    std::vector<Attr> rows, columns;
    bool fineTurns = false;
};
const std::vector<Changes> COMPLETIONS[TEST_COUNT] = {{{{A::Shape}, {A::Shade}},
                                                       {{A::Shade}, {A::Shape}},
                                                       {{A::Turn}, {A::Shade}},
                                                       {{A::Shade}, {A::Turn}},
                                                       {{A::Turn}, {A::Turn}},
                                                       {{A::Turn}, {A::Turn}},
                                                       {{A::Turn, A::Shade}, {A::Turn}},
                                                       {{A::Turn}, {A::Turn, A::Shade}}},
                                                      {{{A::Turn, A::Shade}, {A::Turn}},
                                                       {{A::Turn}, {A::Turn, A::Shade}},
                                                       {{A::Turn}, {A::Turn}, true},
                                                       {{A::Turn}, {A::Turn}, true},
                                                       {{A::Turn, A::Shade}, {A::Turn}, true},
                                                       {{A::Turn}, {A::Turn, A::Shade}, true},
                                                       {{A::Turn, A::Shade}, {A::Turn}, true},
                                                       {{A::Turn}, {A::Turn, A::Shade}, true}}};

const std::vector<OddFamily> ODD_ONES_OUT[TEST_COUNT] = {
    {OddFamily::Nested, OddFamily::DotCount, OddFamily::Pointer, OddFamily::Mirror},
    {OddFamily::Pointer, OddFamily::Mirror, OddFamily::ArrowPair, OddFamily::ArrowPair}};

// Four answers at the start of the first test, six from its middle on.
int AnswerCount(int t, int q) {
    return (t == 0 && q < 25) || (t == 1 && q < 8) ? 4 : 6;
}

// The question at place `q` of test `t`, drawn with `rng`; `index` counts the earlier questions
// of the same kind in this test.
std::optional<Item> Draw(int t, int q, int index, Rng& rng) {
    const std::size_t n = static_cast<std::size_t>(index), test = static_cast<std::size_t>(t);
    const int answers = AnswerCount(t, q);
    switch (ROTATION[q % 10]) {
        case Kind::Matrix:
            return MakeMatrix(MATRICES[test][n], answers, rng);
        case Kind::Series3:
            return MakeSeries(SERIES3[test][n], 3, answers, rng);
        case Kind::Series4:
            return MakeSeries(SERIES4[test][n], 4, answers, rng);
        case Kind::Series6:
            return MakeSeries(SERIES6[test][n], 6, answers, rng);
        case Kind::Completion:
            return MakeCompletion(COMPLETIONS[test][n].rows, COMPLETIONS[test][n].columns,
                                  COMPLETIONS[test][n].fineTurns, answers, rng);
        case Kind::OddOneOut:
            return MakeOddOneOut(ODD_ONES_OUT[test][n], answers, rng);
    }
    return std::nullopt;
}

// What the player sees of a question, to tell repeats: its pictures and its answers in any order.
std::string Look(const Item& item) {
    std::string look;
    for (const Svg& picture : item.pictures) look += picture.Text();
    std::set<std::string> answers;
    for (const Svg& answer : item.answers) answers.insert(answer.Text());
    for (const std::string& answer : answers) look += "|" + answer;
    return look;
}

void MoveRightAnswer(Item& item, int place) {
    const std::size_t from = static_cast<std::size_t>(item.correct),
                      to = static_cast<std::size_t>(place);
    std::swap(item.answers[from], item.answers[to]);
    std::swap(item.features[from], item.features[to]);
    item.correct = place;
}

}  // namespace

std::vector<Test> BuildTests(std::uint64_t seed) {
    // Shadings are told apart by everyone: at least this far apart under any colour blindness.
    constexpr double LEAST_SHADE_DISTANCE = 30;
    if (LeastShadeDistance() < LEAST_SHADE_DISTANCE) {
        std::fprintf(stderr, "iqgen: two shadings are only %.1f apart\n", LeastShadeDistance());
        std::exit(1);
    }
    // Backgrounds dark enough for white text (at least 5:1 at either end).
    std::vector<Test> tests(TEST_COUNT);
    tests[0].color1 = Rgb::Hex(0x3949AB);
    tests[0].color2 = Rgb::Hex(0x00796B);
    tests[1].color1 = Rgb::Hex(0x512DA8);
    tests[1].color2 = Rgb::Hex(0xC2185B);
    for (int t = 0; t < TEST_COUNT; ++t) {
        std::set<std::string> seen;
        AnswerPlaces places(Rng::For(seed, {static_cast<std::uint64_t>(t), 1000}));
        int kindCounts[6] = {};
        for (int q = 0; q < QUESTIONS_PER_TEST; ++q) {
            int& index = kindCounts[static_cast<int>(ROTATION[q % 10])];
            std::optional<Item> item;
            for (std::uint64_t attempt = 0; !item && attempt < 5000; ++attempt) {
                Rng rng = Rng::For(
                    seed, {static_cast<std::uint64_t>(t), static_cast<std::uint64_t>(q), attempt});
                item = Draw(t, q, index, rng);
                // The answers alone must not point to the right one, and no question repeats.
                if (item && (ChoicesOnlyScore(item->features, item->correct) >
                                 1.0 / static_cast<double>(item->answers.size()) + 1e-9 ||
                             !seen.insert(Look(*item)).second))
                    item.reset();
            }
            if (!item) {
                std::fprintf(stderr, "iqgen: test %d, question %d has no sound draw\n", t, q);
                std::exit(1);
            }
            ++index;
            MoveRightAnswer(*item, places.Next(static_cast<int>(item->answers.size())));
            tests[static_cast<std::size_t>(t)].questions.push_back(std::move(*item));
        }
    }
    return tests;
}

}  // namespace iqgen
