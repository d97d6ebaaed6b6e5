/*
 * Draws a 3 × 3 grid of numbers that follows one rule, hides a cell and explains how to find it.
 * DrawRule picks the rule by level, then DrawLines or DrawMagic fills the grid; this must come
 * before any text is made, since DrawMagic also sets the rule's total. Draw then chooses the gap,
 * collects the values that fit it, gathers likely mistakes as wrong answers and joins RuleText
 * with the derivation of the hidden number. Any step that fails ends the draw with an empty
 * result.
 */
#include "NumberGrids.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "GridRules.h"
#include "Icons.h"
#include "Theme.h"
#include "Words.h"
#include "WrongNumbers.h"

namespace catgen {
namespace {

using words::Number;
using Line3 = std::array<long long, 3>;

// Grid values outside 0 to HIGHEST are rejected in Draw. The ranges drawn now stay well below it:
// ProductPlus reaches at most 12 × 12 + 6 = 150.
constexpr long long HIGHEST = 999;

// The line-by-line values of a grid drawn for `rule`; the gap may still be anywhere.
std::optional<Grid> DrawLines(const GridRule& rule, int level, Rng& rng) {
    // A line is kept as first, second and third value whichever way it will run; only the end of
    // this function turns lines into columns.
    Grid lines{};
    for (Line3& line : lines) {
        long long a = 0, b = 0;
        switch (rule.kind) {
            case GridKind::Sum:
                a = level == 0 ? rng.Int(1, 9) : rng.Int(5, 40);
                b = level == 0 ? rng.Int(1, 9) : rng.Int(5, 40);
                break;
            case GridKind::Difference:
                a = rng.Int(10, 40);
                // b stays below a, so the result is at least 1: for a = 10, b is 1 to 9.
                b = rng.Int(1, static_cast<int>(a) - 1);
                break;
            case GridKind::Product:
                a = rng.Int(2, 9);
                b = rng.Int(2, 9);
                break;
            case GridKind::SumPlus:
                a = rng.Int(1, 20);
                b = rng.Int(1, 20);
                break;
            case GridKind::TimesSum:
                a = rng.Int(1, 15);
                b = rng.Int(1, 15);
                break;
            case GridKind::ProductPlus:
                a = rng.Int(2, 12);
                b = rng.Int(2, 12);
                break;
            case GridKind::EqualTotals:
                // Leaves at least 1 for each of the other two numbers. With k = 12 and a = 10, b
                // can only be 1, and the third number is 1 as well.
                a = rng.Int(1, static_cast<int>(rule.k) - 2);
                b = rng.Int(1, static_cast<int>(rule.k - a) - 1);
                break;
            case GridKind::EvenSteps: {
                a = rng.Int(1, 40);
                // One draw after the other: the operands of one expression come in no set order.
                const long long sign = rng.Chance(0.5) ? 1 : -1;
                // The step is never 0, but a falling one can pass below zero, as from a = 1 to b =
                // -11; Draw rejects such a grid.
                b = a + sign * rng.Int(1, 12);
                break;
            }
            case GridKind::Magic:
                // Magic squares come from DrawMagic, as their lines cannot be drawn independently
                // of one another.
                return std::nullopt;
        }
        line = {a, b, rule.Third(a, b)};
    }
    // If two lines were equal and one held the gap, the hidden number could be copied from the
    // other without finding the rule.
    if (lines[0] == lines[1] || lines[1] == lines[2] || lines[0] == lines[2]) return std::nullopt;
    if (!rule.byColumns) return lines;
    // Transposes the lines, so that line r becomes column r and its third value stands at the
    // bottom.
    Grid grid{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) grid[c][r] = lines[r][c];
    return grid;
}

// A magic square made from the classic one by turning, mirroring, scaling and shifting it.
Grid DrawMagic(GridRule& rule, Rng& rng) {
    Grid g = {{{2, 7, 6}, {9, 5, 1}, {4, 3, 8}}};
    for (int turns = rng.Int(0, 3); turns > 0; --turns) {
        // A quarter turn clockwise: the top row 2 7 6 becomes the right-hand column, read
        // downwards.
        Grid t{};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) t[c][2 - r] = g[r][c];
        g = t;
    }
    // Swaps the left and right columns. With the turns this gives the eight positions of the
    // square.
    if (rng.Chance(0.5))
        for (Line3& row : g) std::swap(row[0], row[2]);
    const long long scale = rng.Int(1, 3), shift = rng.Int(0, 20);
    for (Line3& row : g)
        for (long long& v : row) v = v * scale + shift;
    // Each line sums three cells, so the classic total 15 is scaled once and the shift counts
    // three times. With scale 2 and shift 5, the row 2 7 6 becomes 9 19 17, and 45 = 30 + 15. The
    // caller's rule is updated because the texts read k from it.
    rule.k = 15 * scale + 3 * shift;
    return g;
}

// The fields are kind, k and byColumns. Draws within one pair of braces run from left to right, so
// a seed gives them in a set order. Level 9 and above fall to the default.
GridRule DrawRule(int level, Rng& rng) {
    switch (level) {
        case 0:
            return {GridKind::Sum};
        case 1:
            return {rng.Chance(0.5) ? GridKind::Sum : GridKind::Difference};
        case 2:
            return {GridKind::EqualTotals, rng.Int(12, 30)};
        case 3:
            return {GridKind::Product};
        case 4:
            return {rng.Chance(0.5) ? GridKind::Sum : GridKind::Difference, 0, true};
        case 5:
            return {GridKind::EvenSteps, 0, rng.Chance(0.5)};
        case 6:
            // k is drawn as a positive or a negative number and never as 0, which RuleText relies
            // on when it chooses between "plus" and "minus".
            return {GridKind::SumPlus, rng.Chance(0.75) ? rng.Int(1, 5) : -rng.Int(1, 3),
                    rng.Chance(0.3)};
        case 7:
            return {GridKind::TimesSum, rng.Int(2, 3), rng.Chance(0.3)};
        case 8:
            return {GridKind::ProductPlus, rng.Chance(0.5) ? rng.Int(1, 6) : -rng.Int(1, 6),
                    rng.Chance(0.3)};
        default:
            return {GridKind::Magic};
    }
}

// `example` must be a complete line that does not hold the gap, since its numbers are printed in
// full.
Explanation RuleText(const GridRule& rule, const Line3& example) {
    const bool cols = rule.byColumns;
    const std::string lineEn = cols ? "In each column, " : "In each row, ";
    const std::string lineFr = cols ? "Dans chaque colonne, " : "Dans chaque ligne, ";
    const std::string thirdEn = cols ? "the bottom number is " : "the third number is ";
    const std::string thirdFr = cols ? "le nombre du bas est " : "le troisième nombre est ";
    const std::string twoEn = cols ? "the two above it" : "the first two";
    const std::string twoFr = cols ? "des deux au-dessus" : "des deux premiers";
    // French sets a no-break space before the colon, hence the separate ending; both endings bring
    // the final full stop.
    const std::string exampleFr = words::NBSP + ": " + rule.Derivation(example, 2) + ".";
    const std::string exampleEn = ": " + rule.Derivation(example, 2) + ".";
    // The sign of k is given in words, so only its size is printed: k = -2 reads ", minus 2".
    const std::string kText = std::to_string(rule.k < 0 ? -rule.k : rule.k);
    const std::string total = Number(example[0]) + " + " + Number(example[1]) + " + " +
                              Number(example[2]) + " = " + Number(rule.k);
    switch (rule.kind) {
        case GridKind::Sum:
            return {lineEn + thirdEn + "the sum of " + twoEn + exampleEn,
                    lineFr + thirdFr + "la somme " + twoFr + exampleFr};
        case GridKind::Difference:
            return {lineEn + thirdEn +
                        (cols ? "the top one minus the middle one" : "the first minus the second") +
                        exampleEn,
                    lineFr + thirdFr +
                        (cols ? "celui du haut moins celui du milieu"
                              : "le premier moins le deuxième") +
                        exampleFr};
        case GridKind::Product:
            return {lineEn + thirdEn + "the product of " + twoEn + exampleEn,
                    lineFr + thirdFr + "le produit " + twoFr + exampleFr};
        case GridKind::SumPlus:
            return {lineEn + thirdEn + "the sum of " + twoEn +
                        (rule.k > 0 ? ", plus " : ", minus ") + kText + exampleEn,
                    lineFr + thirdFr + "la somme " + twoFr + (rule.k > 0 ? ", plus " : ", moins ") +
                        kText + exampleFr};
        case GridKind::TimesSum:
            return {
                lineEn + thirdEn + "the sum of " + twoEn + ", times " + kText + exampleEn,
                lineFr + thirdFr + "la somme " + twoFr + ", multipliée par " + kText + exampleFr};
        case GridKind::ProductPlus:
            return {lineEn + thirdEn + "the product of " + twoEn +
                        (rule.k > 0 ? ", plus " : ", minus ") + kText + exampleEn,
                    lineFr + thirdFr + "le produit " + twoFr +
                        (rule.k > 0 ? ", plus " : ", moins ") + kText + exampleFr};
        case GridKind::EqualTotals:
            // Speaks of rows only, as DrawRule never sets this kind by columns.
            return {
                "The three numbers of every row add up to " + Number(rule.k) + ": " + total + ".",
                "Les trois nombres de chaque ligne font " + Number(rule.k) + " au total" +
                    words::NBSP + ": " + total + "."};
        case GridKind::EvenSteps: {
            // One difference serves for both steps, as the third number continues the first: 40,
            // 52, 64 goes up by 12 twice.
            const std::string step = words::Signed(example[1] - example[0]);
            const std::string numbers =
                words::List({Number(example[0]), Number(example[1]), Number(example[2])});
            return {lineEn + "the numbers change by the same step twice: " + numbers + " goes " +
                        step + ", " + step + ".",
                    lineFr + "les nombres changent deux fois du même écart" + words::NBSP + ": " +
                        numbers + " fait " + step + ", " + step + "."};
        }
        case GridKind::Magic:
            return {"Every row, every column and both diagonals add up to " + Number(rule.k) +
                        ": " + total + ".",
                    "Chaque ligne, chaque colonne et les deux diagonales font " + Number(rule.k) +
                        " au total" + words::NBSP + ": " + total + "."};
    }
    return {};
}

}  // namespace

TestStyle NumberGrids::Style() const {
    return {"test_number_grids", Rgb::Hex(0x00796B),  130, 3,
            theme::Numbers(),    icons::NumberGrids()};
}

std::optional<Puzzle> NumberGrids::Draw(int level, Rng& rng) const {
    GridRule rule = DrawRule(level, rng);
    const std::optional<Grid> drawn =
        rule.kind == GridKind::Magic ? DrawMagic(rule, rng) : DrawLines(rule, level, rng);
    if (!drawn) return std::nullopt;
    const Grid& grid = *drawn;
    // Catches negative results, such as 1 + 1 - 3 = -1 under SumPlus or 2 × 2 - 6 = -2 under
    // ProductPlus.
    for (const Line3& row : grid)
        for (long long v : row)
            if (v < 0 || v > HIGHEST) return std::nullopt;

    // Early levels hide the result of a line; later ones any cell.
    const bool lastOnly = level < 2 || level == 3;
    const int gapLine = rng.Int(0, 2), gapPosition = lastOnly ? 2 : rng.Int(0, 2);
    const int row = rule.byColumns ? gapPosition : gapLine,
              column = rule.byColumns ? gapLine : gapPosition;
    const long long answer = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    // Collects the values that fit the gap, searching 200 beyond the shown range on both sides.
    // They are handed to WrongNumbers together with the slips.
    const std::vector<long long> allowed =
        FittingGridValues(grid, row, column, -200, HIGHEST + 200);
    assert(std::find(allowed.begin(), allowed.end(), answer) != allowed.end() &&
           "the judge must know every rule drawn");

    const Line3 gapLineValues = Line(grid, rule.byColumns, gapLine);
    // One position of three is left out, so exactly two values remain for u and v.
    std::vector<long long> others;
    for (int i = 0; i < 3; ++i)
        if (i != gapPosition) others.push_back(gapLineValues[static_cast<std::size_t>(i)]);
    const long long u = others[0], v = others[1];
    const int wrongCount = level < 4 ? 2 : 5;
    // Slips: off by a little, or the wrong rule on the line's other values, if its result is
    // near enough the answer to be taken for it.
    std::vector<long long> slips{answer + 1, answer - 1, answer + 2,  answer - 2,
                                 answer + 3, answer - 3, answer + 10, answer - 10};
    // Keeps results from about half the answer to about twice it. For 4 × 5 = 20 the limits are 5
    // and 50, so the sum 9 stays and the difference 1 is dropped.
    for (long long slip : {u + v, u > v ? u - v : v - u, u * v})
        if (slip * 2 >= answer - 10 && slip <= answer * 2 + 10) slips.push_back(slip);
    const auto wrong = WrongNumbers(answer, slips, allowed, wrongCount, 0, HIGHEST, rng);
    if (!wrong) return std::nullopt;

    Puzzle puzzle;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            puzzle.items.push_back(Cell::Text(
                r == row && c == column
                    ? "?"
                    : words::Number(
                          grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])));
    puzzle.answer = Cell::Text(words::Number(answer));
    for (long long value : *wrong) puzzle.wrong.push_back(Cell::Text(words::Number(value)));

    // The example comes from a line other than the gap's, or the explanation of the rule would
    // already print the hidden number.
    const int exampleLine = gapLine == 0 ? 1 : 0;
    const Explanation ruleText =
        RuleText(rule, rule.kind == GridKind::Magic ? grid[static_cast<std::size_t>(exampleLine)]
                                                    : Line(grid, rule.byColumns, exampleLine));
    // Here the position is that of the gap, so the hidden number is worked out from the other two
    // even when it is not the third.
    const std::string derivation = rule.Derivation(
        rule.kind == GridKind::Magic ? grid[static_cast<std::size_t>(row)] : gapLineValues,
        rule.kind == GridKind::Magic ? column : gapPosition);
    // The rule text ends in a full stop, so the second sentence starts with a space.
    puzzle.explanation = {ruleText.en + " So the missing number is " + derivation + ".",
                          ruleText.fr + " Le nombre manquant est donc " + derivation + "."};
    return puzzle;
}

}  // namespace catgen
