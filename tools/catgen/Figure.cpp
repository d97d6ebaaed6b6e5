/*
 * Holds small figures of coloured cells in one normal form, so that figures can be compared,
 * turned, reflected and drawn. Each operation that makes a figure builds a new cell list and
 * passes it through the constructor, which shifts it to the origin and sorts it. Equality, Chiral
 * and Draw all rely on that form.
 */
#include "Figure.h"

#include <algorithm>
#include <tuple>

namespace catgen {
namespace {

// Clockwise from the top left, as y grows downwards; the corner numbers of cells follow the same
// order.
const Pt CORNERS[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

}  // namespace

Figure::Figure(std::vector<FigureCell> input) : cells(std::move(input)) {
    if (cells.empty()) return;
    int minX = cells[0].x, minY = cells[0].y;
    for (const FigureCell& c : cells) {
        minX = std::min(minX, c.x);
        minY = std::min(minY, c.y);
    }
    for (FigureCell& c : cells) {
        c.x -= minX;
        c.y -= minY;
        // Blocks and discs look the same whichever corner they carry, so a leftover corner would
        // make figures that look alike compare as different.
        if (c.piece == Piece::Block || c.piece == Piece::Disc) c.corner = 0;
    }
    // Sorting makes equality independent of the order in which cells were added or moved.
    std::sort(cells.begin(), cells.end(),
              [](const FigureCell& a, const FigureCell& b) { return a.Key() < b.Key(); });
}

Figure Figure::Grow(int size, const std::vector<Piece>& pieces, const std::vector<Rgb>& colours,
                    Rng& rng) {
    // Values in braces are evaluated left to right, which fixes the order of the random draws; a
    // call in parentheses would leave it to the compiler.
    std::vector<FigureCell> grown{{0, 0, rng.Pick(pieces), rng.Int(0, 3), rng.Pick(colours)}};
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (static_cast<int>(grown.size()) < size) {
        // This reference points into the vector and may dangle after the push below, so it is read
        // only before that.
        const FigureCell& from =
            grown[static_cast<std::size_t>(rng.Int(0, static_cast<int>(grown.size()) - 1))];
        const auto& step = steps[rng.Int(0, 3)];
        const int x = from.x + step[0], y = from.y + step[1];
        const bool taken = std::any_of(grown.begin(), grown.end(),
                                       [&](const FigureCell& c) { return c.x == x && c.y == y; });
        if (taken) continue;
        grown.push_back({x, y, rng.Pick(pieces), rng.Int(0, 3), rng.Pick(colours)});
    }
    return Figure(std::move(grown));
}

Figure Figure::Turned(int quarters) const {
    std::vector<FigureCell> turned = cells;
    // Brings any count into 0 to 3, so -1 becomes three turns. Each turn is clockwise on screen:
    // the cell to the right, (1, 0), goes to (0, 1) below, and corner 0 becomes 1. The constructor
    // removes the negative coordinates.
    for (int q = ((quarters % 4) + 4) % 4; q > 0; --q)
        for (FigureCell& c : turned) {
            const int x = c.x;
            c.x = -c.y;
            c.y = x;
            c.corner = (c.corner + 1) % 4;
        }
    return Figure(std::move(turned));
}

Figure Figure::Mirrored() const {
    return Reflected(true);
}

Figure Figure::Flipped() const {
    return Reflected(false);
}

Figure Figure::Reflected(bool leftRight) const {
    // A corner's index after the reflection: top left 0, then clockwise.
    static const int leftRightCorners[4] = {1, 0, 3, 2}, topBottomCorners[4] = {3, 2, 1, 0};
    std::vector<FigureCell> reflected = cells;
    for (FigureCell& c : reflected) {
        (leftRight ? c.x : c.y) *= -1;
        c.corner = (leftRight ? leftRightCorners : topBottomCorners)[c.corner];
    }
    return Figure(std::move(reflected));
}

// One mirror image is enough, since flipping top to bottom equals mirroring left to right and then
// making a half turn.
bool Figure::Chiral() const {
    const Figure mirror = Mirrored();
    for (int q = 0; q < 4; ++q)
        if (mirror == Turned(q)) return false;
    return true;
}

bool Figure::operator==(const Figure& other) const {
    // Sizes are compared first because this form of std::equal would read past the end of a
    // shorter second list.
    return cells.size() == other.cells.size() &&
           std::equal(cells.begin(), cells.end(), other.cells.begin(),
                      [](const FigureCell& a, const FigureCell& b) { return a.Key() == b.Key(); });
}

Figure Figure::WithCell(std::size_t index, const FigureCell& replacement) const {
    // The index must be in range. The result is sorted again, so the replaced cell may end up at
    // another index.
    std::vector<FigureCell> changed = cells;
    changed[index] = replacement;
    return Figure(std::move(changed));
}

void Figure::Draw(Svg& svg, Pt centre, double span) const {
    int width = 0, height = 0;
    for (const FigureCell& c : cells) {
        width = std::max(width, c.x + 1);
        height = std::max(height, c.y + 1);
    }
    // The second bound stops small figures from being blown up: with a span of 96, a figure two
    // cells wide uses 30 a cell instead of 48, while one four wide uses 24.
    const double unit = std::min(span / std::max(width, height), span / 3.2);
    const double left = centre.x - unit * width / 2, top = centre.y - unit * height / 2;
    const double gap = unit * 0.06;
    for (const FigureCell& c : cells) {
        const double x0 = left + c.x * unit, y0 = top + c.y * unit;
        auto at = [&](int corner) {
            return Pt{x0 + gap + CORNERS[corner].x * (unit - 2 * gap),
                      y0 + gap + CORNERS[corner].y * (unit - 2 * gap)};
        };
        const Stroke edge{ink::DARK, 1.5};
        switch (c.piece) {
            case Piece::Block:
                svg.Rect(x0 + gap, y0 + gap, unit - 2 * gap, unit - 2 * gap, unit * 0.08, c.colour,
                         edge);
                break;
            case Piece::Disc:
                svg.Circle({x0 + unit / 2, y0 + unit / 2}, unit / 2 - gap, c.colour, edge);
                break;
            case Piece::Wedge:
                svg.Polygon({at(c.corner), at((c.corner + 1) % 4), at((c.corner + 3) % 4)},
                            c.colour, edge);
                break;
            case Piece::Quarter: {
                // The slice is centred on the cell's own corner. The arc runs clockwise from the
                // next corner to the previous one; the other sweep flag would bend it inwards.
                const Pt o = at(c.corner), from = at((c.corner + 1) % 4),
                         to = at((c.corner + 3) % 4);
                const std::string r = Num(unit - 2 * gap);
                svg.Path("M" + Num(o.x) + " " + Num(o.y) + "L" + Num(from.x) + " " + Num(from.y) +
                             "A" + r + " " + r + " 0 0 1 " + Num(to.x) + " " + Num(to.y) + "Z",
                         c.colour, edge);
                break;
            }
        }
    }
}

Svg Figure::Picture() const {
    Svg svg = Svg::Card();
    Draw(svg, {64, 64}, 96);
    return svg;
}

}  // namespace catgen
