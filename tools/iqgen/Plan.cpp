#include "Plan.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Completion.h"
#include "Matrix.h"
#include "OddOneOut.h"
#include "Series.h"

namespace iqgen {
namespace {

enum class Kind { Matrix, Series3, Series4, Series6, Completion, OddOneOut };

// Ten kinds in turn, so every stretch of the test mixes matrices, series, a figure to complete
// and an odd one out.
constexpr Kind ROTATION[10] = {Kind::Series3, Kind::Matrix,    Kind::Completion, Kind::Matrix,
                               Kind::Series4, Kind::OddOneOut, Kind::Matrix,     Kind::Series6,
                               Kind::Matrix,  Kind::Completion};

// Rules a matrix attribute may follow, the plainer first.
const std::vector<std::pair<Attr, Rule>> MATRIX_RULES = {
    {Attr::Count, Rule::Progression},  {Attr::Shape, Rule::Distribution},
    {Attr::Shade, Rule::Progression},  {Attr::Turn, Rule::Progression},
    {Attr::Size, Rule::Progression},   {Attr::Shape, Rule::Constant},
    {Attr::Lines, Rule::Overlay},      {Attr::Place, Rule::Progression},
    {Attr::Count, Rule::Distribution}, {Attr::Shade, Rule::Distribution},
    {Attr::Lines, Rule::Subtraction},  {Attr::Size, Rule::Distribution},
    {Attr::Turn, Rule::Distribution},  {Attr::Lines, Rule::Exclusive}};

const std::vector<std::pair<Attr, Rule>> SERIES_RULES = {
    {Attr::Turn, Rule::Progression},  {Attr::Count, Rule::Progression}, {Attr::Shade, Rule::Cycle},
    {Attr::Place, Rule::Progression}, {Attr::Shape, Rule::Cycle},       {Attr::Size, Rule::Cycle},
    {Attr::Count, Rule::Cycle}};

// Attributes that cannot change together: a direction needs the arrow, sizes and corners need a
// single shape, and lines leave room for one small shape only.
bool Clash(Attr a, Attr b) {
    auto pair = [&](Attr x, Attr y) { return (a == x && b == y) || (a == y && b == x); };
    return a == b || pair(Attr::Shape, Attr::Turn) || pair(Attr::Size, Attr::Count) ||
           pair(Attr::Size, Attr::Place) || pair(Attr::Count, Attr::Place) ||
           pair(Attr::Lines, Attr::Count) || pair(Attr::Lines, Attr::Size) ||
           pair(Attr::Lines, Attr::Place);
}

// `count` rules from the first `reach` entries of `pool`, on attributes that can change together.
std::vector<AttrRule> PickRules(const std::vector<std::pair<Attr, Rule>>& pool, std::size_t reach,
                                int count, Rng& rng) {
    std::vector<std::pair<Attr, Rule>> options(
        pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(std::min(reach, pool.size())));
    rng.Shuffle(options);
    std::vector<AttrRule> rules;
    for (const auto& [attr, rule] : options) {
        if (static_cast<int>(rules.size()) == count) break;
        if (std::any_of(rules.begin(), rules.end(),
                        [attr](const AttrRule& r) { return Clash(r.attr, attr); }))
            continue;
        rules.push_back({attr, rule});
    }
    return rules;
}

// How hard question `q` of test `t` is, from 0 (first of the first test) to 1.
double Difficulty(int t, int q) {
    return (t * 0.45) + 0.55 * q / (QUESTIONS_PER_TEST - 1.0);
}

std::optional<Item> Draw(Kind kind, double d, int answers, Rng& rng) {
    const int rules = d < 0.2 ? 1 : d < 0.7 ? 2 : 3;
    switch (kind) {
        case Kind::Matrix: {
            const std::size_t reach = 5 + static_cast<std::size_t>(d * 10);
            return MakeMatrix(PickRules(MATRIX_RULES, reach, rules, rng), answers, rng);
        }
        case Kind::Series3:
        case Kind::Series4:
        case Kind::Series6: {
            const int shown = kind == Kind::Series3 ? 3 : kind == Kind::Series4 ? 4 : 6;
            std::vector<AttrRule> picked = PickRules(
                SERIES_RULES, 3 + static_cast<std::size_t>(d * 5), std::min(rules, 2), rng);
            for (AttrRule& r : picked)
                if (r.rule == Rule::Cycle) r.step = shown == 3 ? 3 : rng.Int(2, 3);
            return MakeSeries(picked, shown, answers, rng);
        }
        case Kind::Completion:
            if (d < 0.3) return MakeCompletion({Attr::Shape}, {Attr::Shade}, answers, rng);
            if (d < 0.6) return MakeCompletion({Attr::Turn}, {Attr::Shade}, answers, rng);
            return MakeCompletion({Attr::Turn, Attr::Shade}, {Attr::Turn}, answers, rng);
        case Kind::OddOneOut:
            return MakeOddOneOut(d < 0.3   ? OddFamily::Nested
                                 : d < 0.6 ? OddFamily::Mirror
                                           : OddFamily::ArrowPair,
                                 answers, rng);
    }
    return std::nullopt;
}

}  // namespace

std::vector<Test> BuildTests(std::uint64_t seed) {
    std::vector<Test> tests(TEST_COUNT);
    tests[0].color1 = Rgb::Hex(0x5C6BC0);
    tests[0].color2 = Rgb::Hex(0x26A69A);
    tests[1].color1 = Rgb::Hex(0x7E57C2);
    tests[1].color2 = Rgb::Hex(0xEC407A);
    for (int t = 0; t < TEST_COUNT; ++t)
        for (int q = 0; q < QUESTIONS_PER_TEST; ++q) {
            const double d = Difficulty(t, q);
            const Kind kind = ROTATION[q % 10];
            const int answers = d < 0.35 || (t == 1 && q < 8) ? 4 : 6;
            std::optional<Item> item;
            for (std::uint64_t attempt = 0; !item && attempt < 5000; ++attempt) {
                Rng rng = Rng::For(
                    seed, {static_cast<std::uint64_t>(t), static_cast<std::uint64_t>(q), attempt});
                item = Draw(kind, d, answers, rng);
            }
            if (!item) {
                std::fprintf(stderr, "iqgen: test %d, question %d has no sound draw\n", t, q);
                std::exit(1);
            }
            tests[static_cast<std::size_t>(t)].questions.push_back(std::move(*item));
        }
    return tests;
}

}  // namespace iqgen
