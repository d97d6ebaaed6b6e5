#include "Judge.h"

#include <algorithm>

namespace iqgen {
namespace {

int Step(Attr attr, int from, int to) {
    const int cycle = Info(attr).cycle;
    return cycle ? ((to - from) % cycle + cycle) % cycle : to - from;
}

bool Nominal(Attr attr) {
    return attr == Attr::Shape || attr == Attr::Lines;
}

bool Constant(const std::vector<Line3>& rows) {
    return std::all_of(rows.begin(), rows.end(),
                       [](const Line3& r) { return r[0] == r[1] && r[1] == r[2]; });
}

bool Progression(Attr attr, const std::vector<Line3>& rows) {
    if (Nominal(attr)) return false;
    const int step = Step(attr, rows[0][0], rows[0][1]);
    if (step == 0) return false;
    return std::all_of(rows.begin(), rows.end(), [&](const Line3& r) {
        return Step(attr, r[0], r[1]) == step && Step(attr, r[1], r[2]) == step;
    });
}

bool Distribution(const std::vector<Line3>& rows) {
    Line3 first = rows[0];
    std::sort(first.begin(), first.end());
    if (first[0] == first[1] || first[1] == first[2]) return false;
    return std::all_of(rows.begin(), rows.end(), [&](Line3 r) {
        std::sort(r.begin(), r.end());
        return r == first;
    });
}

// The third cell as a sum or difference of the first two (numbers of shapes).
bool Arithmetic(Attr attr, const std::vector<Line3>& rows) {
    if (attr != Attr::Count) return false;
    const bool sum =
        std::all_of(rows.begin(), rows.end(), [](const Line3& r) { return r[2] == r[0] + r[1]; });
    const bool difference =
        std::all_of(rows.begin(), rows.end(), [](const Line3& r) { return r[2] == r[0] - r[1]; });
    return sum || difference;
}

bool Combination(Attr attr, const std::vector<Line3>& rows) {
    if (attr != Attr::Lines) return false;
    for (std::size_t op = 0; op < LineCombinations(0, 0).size(); ++op)
        if (std::all_of(rows.begin(), rows.end(),
                        [op](const Line3& r) { return LineCombinations(r[0], r[1])[op] == r[2]; }))
            return true;
    return false;
}

bool ReadAlongRows(Attr attr, const std::vector<Line3>& rows) {
    return Constant(rows) || Progression(attr, rows) || Distribution(rows) ||
           Arithmetic(attr, rows) || Combination(attr, rows);
}

// The value of `attr` only matters where it shows: sizes of a lone centred shape, directions of
// arrows, corners of a lone shape.
bool Shows(Attr attr, const Tile& t) {
    switch (attr) {
        case Attr::Size:
            return t[Attr::Count] == 1 && t[Attr::Place] < 0;
        case Attr::Turn:
            return t[Attr::Shape] == ARROW && t[Attr::Count] > 0;
        case Attr::Shape:
        case Attr::Shade:
            return t[Attr::Count] > 0;
        default:
            return true;
    }
}

// Shapes in a group or in a corner are drawn small: that is the size they show.
int Shown(Attr attr, const Tile& t) {
    if (attr == Attr::Size && !Shows(attr, t)) return 0;
    return Shows(attr, t) ? t[attr] : -100;
}

}  // namespace

std::vector<int> LineCombinations(int first, int second) {
    return {first | second, first & ~second, second & ~first, first ^ second, first & second};
}

bool RowsFit(Attr attr, const std::vector<Line3>& rows) {
    if (ReadAlongRows(attr, rows)) return true;
    if (rows.size() != 3) return false;
    std::vector<Line3> columns(3);
    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 3; ++c) columns[c][r] = rows[r][c];
    return ReadAlongRows(attr, columns);
}

bool MatrixFits(const std::vector<std::vector<Tile>>& grid) {
    for (int a = 0; a < ATTR_COUNT; ++a) {
        const Attr attr = static_cast<Attr>(a);
        std::vector<Line3> rows;
        rows.reserve(grid.size());
        for (const auto& row : grid)
            rows.push_back({Shown(attr, row[0]), Shown(attr, row[1]), Shown(attr, row[2])});
        if (!RowsFit(attr, rows)) return false;
    }
    return true;
}

bool SeriesFits(Attr attr, const std::vector<int>& v) {
    const std::size_t n = v.size();
    if (std::all_of(v.begin(), v.end(), [&](int x) { return x == v[0]; })) return true;
    if (!Nominal(attr)) {
        bool steady = Step(attr, v[0], v[1]) != 0;
        for (std::size_t i = 2; i < n && steady; ++i)
            steady = Step(attr, v[i - 1], v[i]) == Step(attr, v[0], v[1]);
        if (steady) return true;
        bool growing = n >= 5;  // steps that change by the same amount: four shown at least
        for (std::size_t i = 3; i < n && growing; ++i)
            growing = Step(attr, v[i - 1], v[i]) - Step(attr, v[i - 2], v[i - 1]) ==
                      Step(attr, v[1], v[2]) - Step(attr, v[0], v[1]);
        if (growing && Step(attr, v[1], v[2]) != Step(attr, v[0], v[1])) return true;
    }
    // A pattern of p values repeated; a pattern as long as what is shown only when its values
    // all differ (circle, square, triangle, then circle again).
    for (std::size_t p = 2; p < n; ++p) {
        bool repeats = true;
        for (std::size_t i = p; i < n && repeats; ++i) repeats = v[i] == v[i - p];
        if (!repeats) continue;
        if (p < n - 1) return true;
        std::vector<int> head(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(p));
        std::sort(head.begin(), head.end());
        if (std::adjacent_find(head.begin(), head.end()) == head.end()) return true;
    }
    return false;
}

bool SeriesFits(const std::vector<Tile>& series) {
    for (int a = 0; a < ATTR_COUNT; ++a) {
        const Attr attr = static_cast<Attr>(a);
        std::vector<int> values;
        values.reserve(series.size());
        for (const Tile& t : series) values.push_back(Shown(attr, t));
        if (!SeriesFits(attr, values)) return false;
    }
    return true;
}

bool SquareFits(const std::array<Tile, 4>& s) {
    for (int a = 0; a < ATTR_COUNT; ++a) {
        const Attr attr = static_cast<Attr>(a);
        const int tl = Shown(attr, s[0]), tr = Shown(attr, s[1]), bl = Shown(attr, s[2]),
                  br = Shown(attr, s[3]);
        auto sameChange = [&](int a0, int a1, int b0, int b1) {
            if (Nominal(attr)) return a0 == a1 ? b0 == b1 : (b0 == a0 && b1 == a1);
            return Step(attr, a0, a1) == Step(attr, b0, b1);
        };
        const bool rows = sameChange(tl, tr, bl, br), columns = sameChange(tl, bl, tr, br);
        const bool diagonals = tl == br && tr == bl;
        // Arrows may also be read as mirrored across the middle line, left to right (a
        // direction d becomes −d) or top to bottom (d becomes 4 − d).
        const bool mirrors = attr == Attr::Turn && ((tr == (8 - tl) % 8 && br == (8 - bl) % 8) ||
                                                    (bl == (12 - tl) % 8 && br == (12 - tr) % 8));
        if (!rows && !columns && !diagonals && !mirrors) return false;
    }
    return true;
}

}  // namespace iqgen
