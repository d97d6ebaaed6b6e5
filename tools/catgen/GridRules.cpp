/*
 * Computes and explains the rules of 3 × 3 number grids, and judges which values can fill a gap.
 * The judge puts each candidate in the gap and tests the whole grid against every kind of rule.
 * Its line checks are written for rows only; columns are tested by passing the transposed grid
 * through the same checks. A rule with a constant needs no guess, because the first row gives the
 * constant and the other rows must confirm it.
 */
#include "GridRules.h"

#include <optional>

#include "Words.h"

namespace catgen {
namespace {

using words::Number;
using Line3 = std::array<long long, 3>;

// The operators carry their own spaces, so the derivations can join numbers and signs directly.
const std::string MINUS = " " + words::MINUS + " ";
const std::string TIMES = " " + words::TIMES + " ";
const std::string DIVIDED = " \u00F7 ";

Grid Transposed(const Grid& g) {
    Grid t{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) t[c][r] = g[r][c];
    return t;
}

// The constant of `kind` that makes z follow from x and y (0 for the kinds without one), or
// nothing when no whole constant does.
std::optional<long long> ConstantFor(GridKind kind, long long x, long long y, long long z) {
    // For TimesSum the zero sum is tested first, since a remainder by zero is undefined. With x =
    // 3, y = 4, z = 21 the constant is 21 / 7 = 3; z = 22 leaves a remainder, so no whole constant
    // exists.
    switch (kind) {
        case GridKind::SumPlus:
            return z - x - y;
        case GridKind::ProductPlus:
            return z - x * y;
        case GridKind::TimesSum:
            if (x + y == 0 || z % (x + y) != 0) return std::nullopt;
            return z / (x + y);
        default:
            return 0;
    }
}

// Whether every row has row[z] = `kind` of row[x] and row[y], with one constant for all rows.
bool RowsFollow(const Grid& g, GridKind kind, int x, int y, int z) {
    // Rows 2 3 6 and 4 5 10 both follow SumPlus: the first gives k = 6 - 2 - 3 = 1, and the second
    // agrees, as 4 + 5 + 1 = 10.
    const std::optional<long long> k = ConstantFor(kind, g[0][x], g[0][y], g[0][z]);
    if (!k) return false;
    const GridRule rule{kind, *k};
    for (const Line3& row : g)
        if (rule.Third(row[x], row[y]) != row[z]) return false;
    return true;
}

// Any two cells of a row combined into the third, in any order.
bool RowsFollowAnyOperation(const Grid& g) {
    // Each entry names the two cells combined and then the result cell. Swapping the first two
    // matters only for Difference; the other kinds give the same result both ways.
    static const int orders[6][3] = {{0, 1, 2}, {1, 0, 2}, {0, 2, 1},
                                     {2, 0, 1}, {1, 2, 0}, {2, 1, 0}};
    for (GridKind kind : {GridKind::Sum, GridKind::Difference, GridKind::Product, GridKind::SumPlus,
                          GridKind::TimesSum, GridKind::ProductPlus})
        for (const auto& o : orders)
            if (RowsFollow(g, kind, o[0], o[1], o[2])) return true;
    return false;
}

bool EqualRowTotals(const Grid& g) {
    const long long total = g[0][0] + g[0][1] + g[0][2];
    for (const Line3& row : g)
        if (row[0] + row[1] + row[2] != total) return false;
    return true;
}

// The step must be constant within a row but may differ between rows: 1 2 3 above 4 6 8 passes.
bool EvenRowSteps(const Grid& g) {
    for (const Line3& row : g)
        if (row[1] - row[0] != row[2] - row[1]) return false;
    return true;
}

bool RowsFollowAnyRule(const Grid& g) {
    return RowsFollowAnyOperation(g) || EqualRowTotals(g) || EvenRowSteps(g);
}

// The columns are only compared with each other here, yet they must also match the row total,
// because three equal rows and three equal columns add up to the same grid sum. The last line ties
// the diagonals to that total.
bool Magic(const Grid& g) {
    const long long total = g[0][0] + g[1][1] + g[2][2];
    return EqualRowTotals(g) && EqualRowTotals(Transposed(g)) &&
           g[0][2] + g[1][1] + g[2][0] == total && g[0][0] + g[0][1] + g[0][2] == total;
}

std::string Eq(const std::string& left, long long result) {
    return left + " = " + Number(result);
}

}  // namespace

long long GridRule::Third(long long a, long long b) const {
    switch (kind) {
        case GridKind::Sum:
            return a + b;
        case GridKind::Difference:
            return a - b;
        case GridKind::Product:
            return a * b;
        case GridKind::SumPlus:
            return a + b + k;
        case GridKind::TimesSum:
            return (a + b) * k;
        case GridKind::ProductPlus:
            return a * b + k;
        case GridKind::EqualTotals:
            return k - a - b;
        case GridKind::EvenSteps:
            // The step b - a is added once more to b: 4, 7 gives 2 * 7 - 4 = 10.
            return 2 * b - a;
        case GridKind::Magic:
            return k - a - b;
    }
    return 0;
}

// The value at `position` is printed as the result, not recomputed, so `l` must already follow the
// rule.
std::string GridRule::Derivation(const Line3& l, int position) const {
    const long long a = l[0], b = l[1], c = l[2], x = l[static_cast<std::size_t>(position)];
    // The constant is written without its sign, which moves into the operator: k = -3 reads as
    // minus 3 where it is added and as plus 3 where it is taken away.
    const std::string kText = std::to_string(k < 0 ? -k : k);
    const std::string plusK = (k < 0 ? MINUS : std::string(" + ")) + kText;
    const std::string minusK = (k < 0 ? std::string(" + ") : MINUS) + kText;
    switch (kind) {
        case GridKind::Sum:
            if (position == 2) return Eq(Number(a) + " + " + Number(b), x);
            return Eq(Number(c) + MINUS + Number(position == 0 ? b : a), x);
        case GridKind::Difference:
            if (position == 2) return Eq(Number(a) + MINUS + Number(b), x);
            if (position == 0) return Eq(Number(c) + " + " + Number(b), x);
            return Eq(Number(a) + MINUS + Number(c), x);
        case GridKind::Product:
            if (position == 2) return Eq(Number(a) + TIMES + Number(b), x);
            return Eq(Number(c) + DIVIDED + Number(position == 0 ? b : a), x);
        case GridKind::SumPlus:
            if (position == 2) return Eq(Number(a) + " + " + Number(b) + plusK, x);
            return Eq(Number(c) + MINUS + Number(position == 0 ? b : a) + minusK, x);
        case GridKind::TimesSum:
            if (position == 2)
                return Eq("(" + Number(a) + " + " + Number(b) + ")" + TIMES + kText, x);
            // Division binds first, so no brackets are needed: for (4 + 5) × 3 = 27, the first
            // value is 27 ÷ 3 − 5 = 4.
            return Eq(Number(c) + DIVIDED + kText + MINUS + Number(position == 0 ? b : a), x);
        case GridKind::ProductPlus:
            if (position == 2) return Eq(Number(a) + TIMES + Number(b) + plusK, x);
            // Here the constant must go before the division, hence the brackets: for 2 × 5 + 3 =
            // 13, the first value is (13 − 3) ÷ 5 = 2.
            return Eq("(" + Number(c) + minusK + ")" + DIVIDED + Number(position == 0 ? b : a), x);
        case GridKind::EqualTotals:
        case GridKind::Magic: {
            std::string text = Number(k);
            for (int i = 0; i < 3; ++i)
                if (i != position) text += MINUS + Number(l[static_cast<std::size_t>(i)]);
            return Eq(text, x);
        }
        case GridKind::EvenSteps:
            // The middle value is the mean of its neighbours. An end value is reached from the
            // middle by one step, with the sign turned round when going backwards: in 9, 7, 5 the
            // first value reads 7 + 2 = 9.
            if (position == 1)
                return Eq("(" + Number(a) + " + " + Number(c) + ")" + DIVIDED + "2", x);
            if (position == 2)
                return Eq(Number(b) + (b - a < 0 ? MINUS : std::string(" + ")) +
                              std::to_string(b - a < 0 ? a - b : b - a),
                          x);
            return Eq(
                Number(b) + (c - b < 0 ? " + " : MINUS) + std::to_string(c - b < 0 ? b - c : c - b),
                x);
    }
    return {};
}

Line3 Line(const Grid& grid, bool byColumns, int index) {
    if (!byColumns) return grid[static_cast<std::size_t>(index)];
    return {grid[0][static_cast<std::size_t>(index)], grid[1][static_cast<std::size_t>(index)],
            grid[2][static_cast<std::size_t>(index)]};
}

std::vector<long long> FittingGridValues(Grid grid, int row, int column, long long lo,
                                         long long hi) {
    // `grid` is a copy, and whatever stood in the gap is overwritten. Both bounds are tried, so
    // the values come out ascending and without repeats, and an empty range gives an empty list.
    std::vector<long long> values;
    for (long long x = lo; x <= hi; ++x) {
        grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = x;
        if (RowsFollowAnyRule(grid) || RowsFollowAnyRule(Transposed(grid)) || Magic(grid))
            values.push_back(x);
    }
    return values;
}

}  // namespace catgen
