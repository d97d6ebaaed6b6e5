#pragma once
// A figure made of pieces on a square grid (blocks, discs, corner wedges, quarter discs), each
// with a colour. Turning and mirroring are exact on the grid, so the generator can prove that
// two figures look the same, or that no turn makes a mirror image match.

#include <string>
#include <tuple>
#include <vector>

#include "Kit.h"

namespace catgen {

enum class Piece { Block, Disc, Wedge, Quarter };

struct FigureCell {
    int x = 0, y = 0;
    Piece piece = Piece::Block;
    int corner =
        0;  // wedge: its right angle; quarter disc: its centre (0 top left, then clockwise)
    Rgb colour;
    auto Key() const {
        return std::tuple(y, x, static_cast<int>(piece), corner, colour.r, colour.g, colour.b);
    }
};

class Figure {
public:
    Figure() = default;
    explicit Figure(std::vector<FigureCell> input);

    // `size` cells grown into one connected piece; `pieces` and `colours` chosen from as given.
    static Figure Grow(int size, const std::vector<Piece>& pieces, const std::vector<Rgb>& colours,
                       Rng& rng);

    Figure Turned(int quarters) const;  // clockwise
    Figure Mirrored() const;            // left and right swapped
    Figure Flipped() const;             // top and bottom swapped
    // No turn of its mirror image matches it.
    bool Chiral() const;
    bool operator==(const Figure& other) const;

    const std::vector<FigureCell>& Cells() const { return cells; }
    // The same figure with cell `index` replaced (it may move to a free place).
    Figure WithCell(std::size_t index, const FigureCell& replacement) const;

    void Draw(Svg& svg, Pt centre, double span) const;
    Svg Picture() const;

private:
    Figure Reflected(bool leftRight) const;

    std::vector<FigureCell> cells;  // normalised: top-left at 0, 0 and sorted
};

}  // namespace catgen
