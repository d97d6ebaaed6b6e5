#pragma once
// The rules behind 3 × 3 number grids, and a judge: given a grid with one gap, it finds every
// value that lets the grid follow any rule a player could see in it (a row or column rule in any
// reading order, with or without a constant, equal totals, constant steps, a magic square).

#include <array>
#include <string>
#include <vector>

namespace catgen {

using Grid = std::array<std::array<long long, 3>, 3>;  // [row][column]

enum class GridKind {
    Sum,          // c = a + b
    Difference,   // c = a - b
    Product,      // c = a × b
    SumPlus,      // c = a + b + k
    TimesSum,     // c = (a + b) × k
    ProductPlus,  // c = a × b + k
    EqualTotals,  // a + b + c = k in every line
    EvenSteps,    // a, b, c with a constant step in every line
    Magic,        // rows, columns and diagonals all total k
};

struct GridRule {
    GridKind kind = GridKind::Sum;
    long long k = 0;
    bool byColumns = false;  // the rule reads down the columns instead of along the rows

    // The third value of a line from its first two (for the kinds that have one).
    long long Third(long long a, long long b) const;
    // How the value at `position` of `line` follows from the other two: "17 − 8 = 9".
    std::string Derivation(const std::array<long long, 3>& line, int position) const;
};

// The line (row, or column when the rule reads columns) of `grid` with index `index`.
std::array<long long, 3> Line(const Grid& grid, bool byColumns, int index);

// Every value in [lo, hi] that, placed at (row, column), makes `grid` follow some known rule.
std::vector<long long> FittingGridValues(Grid grid, int row, int column, long long lo,
                                         long long hi);

}  // namespace catgen
