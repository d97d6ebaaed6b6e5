/*
 * Draws random grid figures for a level, and look-alikes that differ from a figure in one piece.
 * Each function makes a single attempt, tests the result and returns nothing when it fails, so
 * callers must expect an empty result and draw again if they need a figure.
 */
#include "FigureLevels.h"

#include <algorithm>

namespace catgen {
namespace {

std::vector<Rgb> Palette() {
    std::vector<Rgb> colours;
    for (const NamedColour& c : DistinctColours()) colours.push_back(c.rgb);
    return colours;
}

}  // namespace

std::optional<Figure> DrawAsymmetricFigure(int level, Rng& rng) {
    static const int SIZES[] = {4, 4, 5, 5, 5, 6, 6, 7, 7, 8};
    // Levels above 9 reuse the last size; a negative level would index before the table.
    const int size = SIZES[std::min(level, 9)];
    std::vector<Rgb> shuffled = Palette();
    rng.Shuffle(shuffled);
    const std::vector<Rgb> palette(shuffled.begin(), shuffled.begin() + (level < 2   ? 1
                                                                         : level < 6 ? 2
                                                                                     : 3));
    // Block is listed twice to weigh an even pick towards it: at level 8 it holds two entries of
    // five.
    std::vector<Piece> pieces{Piece::Block, Piece::Block};
    if (level >= 4) pieces.push_back(Piece::Wedge);
    if (level >= 6) pieces.push_back(Piece::Disc);
    if (level >= 8) pieces.push_back(Piece::Quarter);

    Figure figure = Figure::Grow(size, pieces, palette, rng);
    if (level < 2) {
        // One marked piece makes a single-colour figure easy to follow.
        const auto index = static_cast<std::size_t>(rng.Int(0, size - 1));
        // Below level 2 the palette holds shuffled[0] alone, so shuffled[1] marks the piece in a
        // colour no other piece has.
        FigureCell marked = figure.Cells()[index];
        marked.colour = shuffled[1];
        figure = figure.WithCell(index, marked);
    }
    // Chiral rules out a match with the mirror image; the loop then rules out a match with the
    // figure's own quarter, half and three-quarter turns.
    if (!figure.Chiral()) return std::nullopt;
    for (int q = 1; q < 4; ++q)
        if (figure.Turned(q) == figure) return std::nullopt;
    return figure;
}

std::optional<Figure> Altered(const Figure& figure, Rng& rng) {
    const auto index =
        static_cast<std::size_t>(rng.Int(0, static_cast<int>(figure.Cells().size()) - 1));
    FigureCell cell = figure.Cells()[index];
    if (rng.Chance(0.5))
        cell.colour = rng.Pick(Palette());
    else
        cell.piece = cell.piece == Piece::Block ? Piece::Disc : Piece::Block;
    const Figure altered = figure.WithCell(index, cell);
    // The colour pick can return the colour the piece already had, which would leave no difference
    // to find.
    if (altered == figure) return std::nullopt;
    return altered;
}

}  // namespace catgen
