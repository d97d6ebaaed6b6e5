/*
 * Builds one number-sequence question per call: six numbers that follow a rule, one replaced by
 * "?", with the answer, three wrong answers and an explanation in English and French. The level
 * picks a kind of rule and the ranges of its parameters, and the drawn rule then supplies the
 * terms, the wording and the derivation, so all three come from the same values. A call returns
 * nothing when the rule reads as a plainer one, a term does not fit a cell or the wrong answers
 * cannot be found. Callers must therefore expect a draw to fail.
 */
#include "NumberSequences.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "Icons.h"
#include "SequenceRules.h"
#include "Theme.h"
#include "Words.h"
#include "WrongNumbers.h"

namespace catgen {
namespace {

using words::Number;

// Six terms have five steps between them, and the start and step ranges in DrawRule are sized for
// that. The text for interleaved sequences names the 1st to 6th numbers outright, so it has to
// change along with this value.
constexpr int LENGTH = 6;
// The minus sign takes one of the three characters, which is why the range is lopsided. Draw tests
// the terms against it and hands the same limits to WrongNumbers.
constexpr long long LOWEST = -99, HIGHEST = 999;  // three characters fit a cell

// Draws size and sign apart, so zero cannot come out as long as lo is at least 1: NonZero(rng, 2,
// 9) gives -9 to -2 or 2 to 9. A single draw from -9 to 9 would let in a step of zero.
long long NonZero(Rng& rng, int lo, int hi) {
    const int magnitude = rng.Int(lo, hi);
    return rng.Chance(0.5) ? magnitude : -magnitude;
}

// Fills the rule by position: kind, first number, second starting number where the kind has one,
// step, second step, then the two operations. Braced lists are evaluated left to right, so the
// random draws happen in the written order with every compiler.
SequenceRule DrawRule(int level, Rng& rng) {
    SequenceRule r;
    switch (level) {
        // A falling sequence starts at 30 or more and takes at most 5 off five times, so it ends
        // no lower than 30 - 25 = 5.
        case 0:  // up or down by small steps: enough steps that none comes twice in a test
            r = rng.Chance(0.5)
                    ? SequenceRule{SequenceKind::Arithmetic, rng.Int(1, 20), 0, rng.Int(2, 5)}
                    : SequenceRule{SequenceKind::Arithmetic, rng.Int(30, 50), 0, -rng.Int(2, 5)};
            break;
        case 1:
            r = rng.Chance(0.5)
                    ? SequenceRule{SequenceKind::Arithmetic, rng.Int(1, 30), 0, rng.Int(6, 15)}
                    : SequenceRule{SequenceKind::Arithmetic, rng.Int(60, 99), 0, -rng.Int(3, 9)};
            break;
        // Six terms mean five multiplications: tripling from 4 ends at 4 * 243 = 972 and still
        // fits a cell, while 5 would end at 1215. Halving starts from a multiple of 32 so that
        // five halvings stay whole: 224, 112, 56, 28, 14, 7. Each chance applies to what the
        // earlier ones left, so halving comes up in 0.6 * 0.35 = 21% of draws.
        case 2:
            // Ratios are few (one halving, two doublings), so large steps take turns with them.
            if (rng.Chance(0.4))
                r = {SequenceKind::Arithmetic, rng.Int(1, 30), 0, rng.Int(16, 30)};
            else if (rng.Chance(0.35))
                r = {SequenceKind::Halving, 32LL * rng.Int(1, 20)};
            else if (rng.Chance(0.5))
                r = {SequenceKind::Geometric, rng.Int(1, 4), 0, 3};
            else
                r = {SequenceKind::Geometric, rng.Int(1, 15), 0, 2};
            break;
        // The two steps are drawn apart and may come out equal, say 5 and 5, which is no more than
        // a constant step. Draw puts every rule to ReadsAsPlainerRule before using it.
        case 3:
            r = {SequenceKind::AlternatingSteps, rng.Int(1, 30), 0, rng.Int(2, 9),
                 NonZero(rng, 1, 7)};
            break;
        case 4:
            r = {SequenceKind::GrowingStep, rng.Int(1, 20), 0, rng.Int(1, 5), rng.Int(1, 3)};
            break;
        // The falling branch stays above zero: from 60, with a first step of -3 that changes by
        // -3, it loses 3 + 6 + 9 + 12 + 15 = 45 and ends at 15.
        case 5:
            if (rng.Chance(0.5))
                r = {SequenceKind::Squares, rng.Int(1, 9)};
            else
                r = {SequenceKind::GrowingStep, rng.Int(60, 99), 0, -rng.Int(1, 3), -rng.Int(1, 3)};
            break;
        case 6:
            r = {SequenceKind::Interleaved, rng.Int(1, 40), rng.Int(20, 90), NonZero(rng, 2, 9),
                 NonZero(rng, 2, 9)};
            break;
        // These ranges can outgrow a cell: 6, times 3 plus 5, runs 6, 23, 74, 227, 686, 2063. The
        // range test in Draw turns such a rule down.
        case 7:
            r = {SequenceKind::TimesPlus, rng.Int(1, 6), 0, rng.Int(2, 3), NonZero(rng, 1, 5)};
            break;
        case 8:
            if (rng.Chance(0.5))
                r = {SequenceKind::SumOfTwo, rng.Int(1, 9), rng.Int(1, 12)};
            else
                r = {SequenceKind::AlternatingOps, rng.Int(1, 9), 0, 0, 0, {true, 2},
                     {false, NonZero(rng, 1, 6)}};
            break;
        default:
            if (rng.Chance(0.4))
                r = {SequenceKind::DoublingStep, rng.Int(1, 40), 0, rng.Int(1, 4)};
            else if (rng.Chance(0.5))
                r = {SequenceKind::AlternatingOps, rng.Int(2, 9), 0, 0, 0, {true, 3},
                     {false, -rng.Int(1, 9)}};
            else
                r = {SequenceKind::SumOfTwo, rng.Int(2, 20), rng.Int(2, 25)};
            break;
    }
    return r;
}

// Returns the index of the hidden number, counted from 0: the last one at level 0, one of the last
// three at levels 1 to 4, and from level 5 any but the first two. It must not fall below 2,
// because Draw takes the difference of the two terms before the gap.
int DrawGap(int level, Rng& rng) {
    if (level == 0) return LENGTH - 1;
    if (level < 5) return rng.Int(LENGTH - 3, LENGTH - 1);
    return rng.Int(2, LENGTH - 1);
}

// Turns the sign into words: 4 gives "4 more than" and -4 gives "4 less than". Zero would read "0
// less than", so the step must not be zero; the arithmetic steps in DrawRule are all at least 2 in
// size.
std::string StepEn(long long step) {
    return step > 0 ? std::to_string(step) + " more than" : std::to_string(-step) + " less than";
}

std::string StepFr(long long step) {
    return step > 0 ? std::to_string(step) + " de plus que"
                    : std::to_string(-step) + " de moins que";
}

// The ellipsis shows that the pattern goes on after the listed steps. RuleText asks for steps 1 to
// 4, one fewer than the five between six numbers.
std::string StepList(const SequenceRule& r, int from, int count) {
    std::vector<std::string> steps;
    for (int k = from; k < from + count; ++k) steps.push_back(words::Signed(r.StepInto(k)));
    return words::List(steps) + words::ELLIPSIS;
}

// Words the rule only; Draw adds the sentence that derives the missing number. Each case reads
// just the fields DrawRule sets for that kind, so a new kind needs a case here as well as there.
Explanation RuleText(const SequenceRule& r) {
    const std::string ratio = std::to_string(r.step);
    switch (r.kind) {
        case SequenceKind::Arithmetic:
            return {"Each number is " + StepEn(r.step) + " the one before (" +
                        words::Signed(r.step) + " each time).",
                    "Chaque nombre vaut " + StepFr(r.step) + " le précédent (" +
                        words::Signed(r.step) + " à chaque fois)."};
        case SequenceKind::Geometric:
            // For this kind the step is the ratio, not a difference. Doubling has a word of its
            // own in both languages, while tripling takes the general sentence.
            if (r.step == 2)
                return {"Each number is double the one before.",
                        "Chaque nombre est le double du précédent."};
            return {"Each number is " + ratio + " times the one before.",
                    "Chaque nombre vaut " + ratio + " fois le précédent."};
        case SequenceKind::Halving:
            return {"Each number is half the one before.",
                    "Chaque nombre est la moitié du précédent."};
        case SequenceKind::AlternatingSteps:
            return {"The steps take turns: " + StepList(r, 1, 4),
                    "Les écarts alternent" + words::NBSP + ": " + StepList(r, 1, 4)};
        case SequenceKind::GrowingStep:
            return {"The step changes by " + words::Signed(r.step2) +
                        " each time: " + StepList(r, 1, 4),
                    "L'écart change de " + words::Signed(r.step2) + " à chaque fois" + words::NBSP +
                        ": " + StepList(r, 1, 4)};
        case SequenceKind::Squares:
            return {"These are square numbers, each a number times itself: " +
                        std::to_string(r.start) + " " + words::TIMES + " " +
                        std::to_string(r.start) + " = " + std::to_string(r.start * r.start) + ".",
                    "Ce sont des carrés, chacun un nombre multiplié par lui-même" + words::NBSP +
                        ": " + std::to_string(r.start) + " " + words::TIMES + " " +
                        std::to_string(r.start) + " = " + std::to_string(r.start * r.start) + "."};
        case SequenceKind::Interleaved:
            return {"Two sequences take turns: the 1st, 3rd and 5th numbers go " +
                        words::Signed(r.step) + " each time, the 2nd, 4th and 6th go " +
                        words::Signed(r.step2) + ".",
                    "Deux suites s'entrecroisent" + words::NBSP +
                        ": les 1er, 3e et 5e nombres font " + words::Signed(r.step) +
                        " à chaque fois, les 2e, 4e et 6e font " + words::Signed(r.step2) + "."};
        // The braces are needed: without them the later case labels would jump over the
        // initialisation of these strings, which does not compile.
        case SequenceKind::TimesPlus: {
            const std::string plus = r.step2 > 0 ? "plus " + std::to_string(r.step2)
                                                 : "minus " + std::to_string(-r.step2);
            const std::string plusFr = r.step2 > 0 ? "plus " + std::to_string(r.step2)
                                                   : "moins " + std::to_string(-r.step2);
            return {"Each number is the one before times " + ratio + ", " + plus + ".",
                    "Chaque nombre est le précédent multiplié par " + ratio + ", " + plusFr + "."};
        }
        case SequenceKind::SumOfTwo:
            return {"Each number is the sum of the two before it.",
                    "Chaque nombre est la somme des deux précédents."};
        case SequenceKind::AlternatingOps:
            return {"The steps take turns: " + r.op1.Text() + ", then " + r.op2.Text() + ", then " +
                        r.op1.Text() + words::ELLIPSIS,
                    "Les opérations alternent" + words::NBSP + ": " + r.op1.Text() + ", puis " +
                        r.op2.Text() + ", puis " + r.op1.Text() + words::ELLIPSIS};
        case SequenceKind::DoublingStep:
            return {"The step doubles each time: " + StepList(r, 1, 4),
                    "L'écart double à chaque fois" + words::NBSP + ": " + StepList(r, 1, 4)};
    }
    // Each case above returns, so only a kind without a case gets here, and its text is empty.
    return {};
}

}  // namespace

TestStyle NumberSequences::Style() const {
    return {"test_number_sequences", Rgb::Hex(0x5C6BC0),      100, 6,
            theme::Logic(),          icons::NumberSequences()};
}

std::optional<Puzzle> NumberSequences::Draw(int level, Rng& rng) const {
    const SequenceRule rule = DrawRule(level, rng);
    // Tested before the gap is drawn, so a refused rule uses up no random number for it.
    if (rule.ReadsAsPlainerRule()) return std::nullopt;
    const int gap = DrawGap(level, rng);
    const std::vector<long long> terms = rule.Terms(LENGTH);
    // The hidden term is tested as well, since it has to fit an answer cell.
    for (long long t : terms)
        if (t < LOWEST || t > HIGHEST) return std::nullopt;
    const long long answer = terms[static_cast<std::size_t>(gap)];

    // The search runs 50 past each limit, from -149 to 1049. The result goes to WrongNumbers along
    // with the candidates, because a value that also completes the row must not be offered as
    // wrong.
    const std::vector<long long> allowed = FittingValues(terms, gap, LOWEST - 50, HIGHEST + 50);
    // Fails when a kind of rule is drawn that FittingValues does not find from the terms. The
    // check disappears where NDEBUG is defined.
    assert(std::find(allowed.begin(), allowed.end(), answer) != allowed.end() &&
           "the judge must know every rule drawn");
    // The step a player would read off just before the gap. In 3, 7, 15, 31, ?, 127 it is 31 - 15
    // = 16, so carrying on with it gives the tempting 47 instead of 63.
    const long long step =
        terms[static_cast<std::size_t>(gap - 1)] - terms[static_cast<std::size_t>(gap - 2)];
    // The candidates may repeat one another or the answer itself: in 4, 7, 10, 13, 16, ? the
    // previous term plus the step is 19, the right answer, so the list cannot be used as it
    // stands.
    const auto wrong =
        WrongNumbers(answer,
                     {answer + 1, answer - 1, answer + 2, answer - 2, answer + 10, answer - 10,
                      terms[static_cast<std::size_t>(gap - 1)] + step, answer + step, answer * 2},
                     allowed, 3, LOWEST, HIGHEST, rng);
    if (!wrong) return std::nullopt;

    Puzzle puzzle;
    for (int k = 0; k < LENGTH; ++k)
        puzzle.items.push_back(
            Cell::Text(k == gap ? "?" : Number(terms[static_cast<std::size_t>(k)])));
    puzzle.answer = Cell::Text(Number(answer));
    for (long long value : *wrong) puzzle.wrong.push_back(Cell::Text(Number(value)));
    const Explanation ruleText = RuleText(rule);
    const std::string derivation = rule.Derivation(terms, gap);
    // The derivation is put into both sentences unchanged, so it has to read the same in English
    // and French and bring no full stop of its own.
    puzzle.explanation = {ruleText.en + " So the missing number is " + derivation + ".",
                          ruleText.fr + " Le nombre manquant est donc " + derivation + "."};
    return puzzle;
}

}  // namespace catgen
