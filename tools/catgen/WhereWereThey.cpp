#include "WhereWereThey.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Icons.h"
#include "Kit.h"
#include "Theme.h"
#include "Words.h"

namespace catgen {
namespace {

struct LevelPlan {
    int side;     // cells per row and column
    int lit;      // cells lit
    bool nearby;  // a move takes a cell to a neighbour, not anywhere
    double seconds;
};
constexpr LevelPlan PLANS[] = {
    {3, 3, false, 3.0}, {3, 4, false, 2.8}, {3, 4, true, 2.6},  {4, 4, false, 2.6},
    {4, 5, false, 2.4}, {4, 5, true, 2.2},  {5, 6, false, 2.2}, {5, 6, true, 2.0},
    {5, 7, true, 1.8},  {5, 8, true, 1.5},
};

const Rgb LIT = Rgb::Hex(0x00695C);
const Rgb UNLIT = Rgb::Hex(0xECEFF1);

using Cells = std::set<int>;  // lit cells, row by row from the top left

// The grid on a card: lit cells dark and marked with a white dot, the others pale and outlined,
// so they differ in lightness and mark, not colour alone.
Svg GridSvg(int side, const Cells& lit) {
    Svg svg = Svg::Card();
    const double margin = 12;
    const double gap = 4;
    const double cell = (Svg::SIZE - 2 * margin - (side - 1) * gap) / side;
    for (int i = 0; i < side * side; ++i) {
        const int column = i % side, row = i / side;
        const double x = margin + column * (cell + gap);
        const double y = margin + row * (cell + gap);
        if (lit.count(i)) {
            svg.Rect(x, y, cell, cell, 3, LIT);
            svg.Circle({x + cell / 2, y + cell / 2}, cell * 0.18, ink::CARD);
        } else {
            svg.Rect(x, y, cell, cell, 3, UNLIT, {ink::SOFT, 1.5});
        }
    }
    return svg;
}

std::vector<int> Neighbours(int side, int cell) {
    std::vector<int> around;
    const int x = cell % side, y = cell / side;
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        if (x + dx >= 0 && x + dx < side && y + dy >= 0 && y + dy < side)
            around.push_back((y + dy) * side + x + dx);
    return around;
}

struct Move {
    int from, to;
};

// A lit cell of `lit` not in `used` moved to a dark cell not in `used`: next to it when `nearby`.
std::optional<Move> DrawMove(int side, const Cells& lit, const std::set<int>& used, bool nearby,
                             Rng& rng) {
    std::vector<int> from(lit.begin(), lit.end());
    rng.Shuffle(from);
    for (const int f : from) {
        if (used.count(f)) continue;
        std::vector<int> to;
        if (nearby) {
            to = Neighbours(side, f);
        } else {
            for (int i = 0; i < side * side; ++i) to.push_back(i);
        }
        rng.Shuffle(to);
        for (const int t : to)
            if (!lit.count(t) && !used.count(t)) return Move{f, t};
    }
    return std::nullopt;
}

Cells Apply(Cells lit, const Move& move) {
    lit.erase(move.from);
    lit.insert(move.to);
    return lit;
}

// "row 1: columns 2 and 3; row 3: column 1" in either language.
std::string Where(int side, const Cells& lit, bool english) {
    std::vector<std::string> rows;
    for (int y = 0; y < side; ++y) {
        std::vector<std::string> columns;
        for (int x = 0; x < side; ++x)
            if (lit.count(y * side + x)) columns.push_back(std::to_string(x + 1));
        if (columns.empty()) continue;
        const bool many = columns.size() > 1;
        rows.push_back(english ? "row " + std::to_string(y + 1) + ", column" + (many ? "s " : " ") +
                                     words::JoinEn(columns)
                               : "ligne " + std::to_string(y + 1) + ", colonne" +
                                     (many ? "s " : " ") + words::JoinFr(columns));
    }
    const std::string between = english ? "; " : words::NBSP + "; ";
    std::string text;
    for (std::size_t i = 0; i < rows.size(); ++i) text += (i ? between : "") + rows[i];
    return text;
}

}  // namespace

TestStyle WhereWereThey::Style() const {
    return {"test_where_were_they", Rgb::Hex(0x00695C),     172, 2,
            theme::Memory(),        icons::WhereWereThey(), 300};
}

std::optional<Puzzle> WhereWereThey::Draw(int level, Rng& rng) const {
    const LevelPlan& plan = PLANS[std::clamp(level, 0, 9)];
    const int cells = plan.side * plan.side;
    Cells base;
    for (const int cell : rng.Distinct(plan.lit, 0, cells - 1)) base.insert(cell);
    const std::optional<Move> a = DrawMove(plan.side, base, {}, plan.nearby, rng);
    if (!a) return std::nullopt;
    const std::optional<Move> b = DrawMove(plan.side, base, {a->from, a->to}, plan.nearby, rng);
    if (!b) return std::nullopt;
    // The four corners of the square of moves; any of them may be the grid shown.
    std::vector<Cells> corners = {base, Apply(base, *a), Apply(base, *b),
                                  Apply(Apply(base, *a), *b)};
    rng.Shuffle(corners);
    const Cells& shown = corners[0];

    Puzzle puzzle;
    puzzle.items = {Cell::Image(
        Picture{GridSvg(plan.side, {}).Text(), "memory/empty_grid_" + std::to_string(plan.side)})};
    puzzle.answer = Cell::Image(GridSvg(plan.side, shown));
    for (std::size_t i = 1; i < corners.size(); ++i)
        puzzle.wrong.push_back(Cell::Image(GridSvg(plan.side, corners[i])));
    puzzle.memorise.items = {puzzle.answer};
    puzzle.memorise.seconds = plan.seconds;
    const std::string count = std::to_string(shown.size());
    puzzle.explanation = {
        "The grid had " + count + " lit cells: " + Where(plan.side, shown, true) + ".",
        "La grille avait " + count + " cases allumées" + words::NBSP + ": " +
            Where(plan.side, shown, false) + "."};
    return puzzle;
}

}  // namespace catgen
