/*
 * Draws letter sequences as numbers, 0 for A to 25 for Z, and turns them into letters only at the
 * end. DrawRule picks a rule for the level without checking that it fits the alphabet; Draw then
 * rejects unsuitable rules and sequences that run past either end, so callers should expect many
 * draws to give nothing. One letter is hidden, FittingValues lists what could stand in the gap,
 * and that list goes to WrongNumbers along with the likely slips. RuleText explains the rule, and
 * Draw adds how the answer follows from a visible letter.
 */
#include "LetterSequences.h"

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

constexpr int LENGTH = 6;
constexpr long long LAST = 25;  // Z

// The index must lie between 0 and LAST; Draw checks the terms before it gets here.
std::string Letter(long long index) {
    return std::string(1, static_cast<char>('A' + index));
}

// Picks a size first, then a sign with equal chances. The result is never 0 as long as lo is at
// least 1, which the wording of the steps relies on.
long long Signed(Rng& rng, int lo, int hi) {
    const int magnitude = rng.Int(lo, hi);
    return rng.Chance(0.5) ? magnitude : -magnitude;
}

// A constant step or a pair of alternating steps.
struct Steps {
    long long first, second;  // equal: one step
};

// Each early level has its own steps, enough of them that no two questions of a test share
// their steps (the same steps from another start is the same question shifted).
SequenceRule StepsRule(const std::vector<Steps>& choices, Rng& rng) {
    const Steps steps = rng.Pick(choices);
    // The start ignores the length of the jumps. With a step of 5, six letters span 25 places, so
    // only a start at A (A F K P U Z) passes the range check in Draw.
    const long long start = rng.Int(0, static_cast<int>(LAST));
    // Equal steps are stored as the plain kind, so that the explanation speaks of one constant
    // step and not of two alternating ones.
    if (steps.first == steps.second) return {SequenceKind::Arithmetic, start, 0, steps.first};
    return {SequenceKind::AlternatingSteps, start, 0, steps.first, steps.second};
}

SequenceRule DrawRule(int level, Rng& rng) {
    switch (level) {
        case 0:
            return StepsRule(
                {{1, 1}, {-1, -1}, {2, 2}, {-2, -2}, {1, 2}, {2, 1}, {-1, -2}, {-2, -1}}, rng);
        case 1:
            return StepsRule({{3, 3}, {-3, -3}, {1, 3}, {3, 1}, {-1, -3}, {-3, -1}, {2, 3}, {3, 2}},
                             rng);
        case 2:
            return StepsRule({{4, 4}, {-4, -4}, {2, 4}, {4, 2}, {-2, -4}, {-4, -2}, {1, 4}, {4, 1}},
                             rng);
        case 3:
            return StepsRule(
                {{5, 5}, {-5, -5}, {-2, -3}, {-3, -2}, {3, 4}, {4, 3}, {-1, -4}, {-4, -1}}, rng);
        case 4:
            // The values in braces are evaluated from left to right, so the generator is used in a
            // fixed order and the same generator state gives the same rule.
            return {SequenceKind::AlternatingSteps, rng.Int(0, 25), 0, Signed(rng, 2, 4),
                    -rng.Int(1, 3)};
        case 5: {
            const long long first = Signed(rng, 1, 3);
            // The change has the same sign as the first step, so the jumps keep their direction
            // and gain in size. With opposite signs they would shrink first, and the text about a
            // growing jump would be false.
            return {SequenceKind::GrowingStep, rng.Int(0, 25), 0, first, first > 0 ? 1 : -1};
        }
        case 6:
            // Each of the two sequences has three letters. The rising one ends at 6 + 2 = 8 at
            // most and the falling one at 19 - 2 = 17 at least, so they stay in the alphabet and
            // never meet.
            return {SequenceKind::Interleaved, rng.Int(0, 6), rng.Int(19, 25), 1, -1};
        case 7:
            return {SequenceKind::Interleaved, rng.Int(0, 25), rng.Int(0, 25), Signed(rng, 1, 4),
                    Signed(rng, 1, 4)};
        case 8:
            return {SequenceKind::AlternatingSteps, rng.Int(0, 25), 0, Signed(rng, 2, 5),
                    Signed(rng, 1, 3)};
        default:
            if (rng.Chance(0.5)) {
                const long long first = Signed(rng, 1, 2);
                return {SequenceKind::GrowingStep, rng.Int(0, 25), 0, first, first > 0 ? 2 : -2};
            }
            return {SequenceKind::AlternatingSteps, rng.Int(0, 25), 0, Signed(rng, 4, 5),
                    Signed(rng, 1, 5)};
    }
}

long long Size(long long step) {
    return step < 0 ? -step : step;
}
std::string PlacesEn(long long step) {
    return Size(step) == 1 ? "one place" : std::to_string(Size(step)) + " places";
}
std::string PlacesFr(long long step) {
    return Size(step) == 1 ? "un rang" : std::to_string(Size(step)) + " rangs";
}
// "d'un rang", "de 3 rangs"
std::string ByFr(long long step) {
    return Size(step) == 1 ? "d'un rang" : "de " + PlacesFr(step);
}

std::string MoveEn(long long step) {
    return (step > 0 ? "forward " : "back ") + PlacesEn(step);
}
std::string MoveFr(long long step) {
    // The verbs are plural because the sentences in RuleText have "lettres" as their subject.
    return (step > 0 ? "avancent " : "reculent ") + ByFr(step);
}

Explanation RuleText(const SequenceRule& r) {
    switch (r.kind) {
        case SequenceKind::Arithmetic:
            // Only a step of 1 gets the short sentence; a step of -1 goes on to the general one
            // and reads "one place before".
            if (r.step == 1)
                return {"Each letter is the next one in the alphabet.",
                        "Chaque lettre est la suivante dans l'alphabet."};
            return {"Each letter is " + PlacesEn(r.step) + (r.step > 0 ? " after" : " before") +
                        " the previous one in the alphabet.",
                    "Chaque lettre se trouve " + PlacesFr(r.step) +
                        (r.step > 0 ? " après" : " avant") + " la précédente dans l'alphabet."};
        case SequenceKind::AlternatingSteps:
            return {"The letters go " + MoveEn(r.step) + ", then " + MoveEn(r.step2) +
                        ", again and again.",
                    "Les lettres " + MoveFr(r.step) + ", puis " + MoveFr(r.step2) +
                        ", et ainsi de suite."};
        case SequenceKind::GrowingStep: {
            // The direction is told once, with the first jump; the next two give only their sizes,
            // which works because the three share a sign.
            const long long a = r.StepInto(1), b = r.StepInto(2), c = r.StepInto(3);
            return {"The letters go " + MoveEn(a) + ", then " + std::to_string(Size(b)) +
                        ", then " + std::to_string(Size(c)) + ": the jump grows each time.",
                    "Les lettres " + MoveFr(a) + ", puis de " + std::to_string(Size(b)) +
                        ", puis de " + std::to_string(Size(c)) + words::NBSP +
                        ": le saut grandit à chaque fois."};
        }
        case SequenceKind::Interleaved:
            return {"Two sequences take turns: the 1st, 3rd and 5th letters go " + MoveEn(r.step) +
                        " each time, the 2nd, 4th and 6th go " + MoveEn(r.step2) + ".",
                    "Deux suites s'entrecroisent" + words::NBSP + ": les 1re, 3e et 5e lettres " +
                        MoveFr(r.step) + " à chaque fois, les 2e, 4e et 6e " + MoveFr(r.step2) +
                        "."};
        default:
            break;
    }
    // Reached only by a kind that DrawRule does not produce. With asserts switched off the
    // explanation is left empty.
    assert(false && "letter sequences use steps only");
    return {};
}

}  // namespace

TestStyle LetterSequences::Style() const {
    // Leaves out the last value, which other tests use to set a cell size, so it keeps its
    // default.
    return {"test_letter_sequences", Rgb::Hex(0x7E57C2),      100, 6,
            theme::Logic(),          icons::LetterSequences()};
}

std::optional<Puzzle> LetterSequences::Draw(int level, Rng& rng) const {
    const SequenceRule rule = DrawRule(level, rng);
    if (rule.ReadsAsPlainerRule()) return std::nullopt;
    // The first level hides the last letter, the next two one of the last two, later ones any from
    // the third on. The gap is never below 2, because the code further down reads the two terms
    // before it.
    const int gap = level == 0  ? LENGTH - 1
                    : level < 3 ? rng.Int(LENGTH - 2, LENGTH - 1)
                                : rng.Int(2, LENGTH - 1);
    const std::vector<long long> terms = rule.Terms(LENGTH);
    // The whole sequence is tested, not just the answer, since the other terms are printed as
    // letters too.
    for (long long t : terms)
        if (t < 0 || t > LAST) return std::nullopt;
    const long long answer = terms[static_cast<std::size_t>(gap)];
    const std::vector<long long> allowed = FittingValues(terms, gap, 0, LAST);
    // A check on the rules themselves: if FittingValues misses the answer, it does not cover a
    // rule that DrawRule can produce.
    assert(std::find(allowed.begin(), allowed.end(), answer) != allowed.end() &&
           "the judge must know every rule drawn");

    const long long before = terms[static_cast<std::size_t>(gap - 1)];
    const auto wrong =
        WrongNumbers(answer,
                     {answer + 1, answer - 1, answer + 2, answer - 2, answer + 3, answer - 3,
                      before + (before - terms[static_cast<std::size_t>(gap - 2)])},
                     allowed, 3, 0, LAST, rng);
    if (!wrong) return std::nullopt;

    Puzzle puzzle;
    for (int k = 0; k < LENGTH; ++k)
        puzzle.items.push_back(
            Cell::Text(k == gap ? "?" : Letter(terms[static_cast<std::size_t>(k)])));
    puzzle.answer = Cell::Text(Letter(answer));
    for (long long value : *wrong) puzzle.wrong.push_back(Cell::Text(Letter(value)));

    // In two interleaved sequences the neighbour belongs to the other one, so the answer is
    // compared with the letter two back. In C U D T ? S the missing E is explained from D, not
    // from T.
    const long long from =
        rule.kind == SequenceKind::Interleaved ? terms[static_cast<std::size_t>(gap - 2)] : before;
    // Taken from the letters themselves rather than from the rule, so it is right for whichever of
    // the alternating or growing steps leads into the gap.
    const long long step = answer - from;
    const Explanation ruleText = RuleText(rule);
    puzzle.explanation = {
        ruleText.en + " So the missing letter is " + Letter(answer) + ", " + PlacesEn(step) +
            (step > 0 ? " after " : " before ") + Letter(from) + ".",
        ruleText.fr + " La lettre manquante est donc " + Letter(answer) + ", " + PlacesFr(step) +
            (step > 0 ? " après " : " avant ") + Letter(from) + "."};
    return puzzle;
}

}  // namespace catgen
