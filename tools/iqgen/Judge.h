#pragma once
// The readings a player may see in a row of pictures, attribute by attribute: a value kept, a
// steady step (around the circle for directions and corners), three values shared out, a
// repeating pattern, and for lines the overlay, difference, exclusive overlay or common part of
// two pictures. A completed question is accepted when every attribute follows some reading; the
// generator keeps a question only when exactly one answer is accepted.

#include <array>
#include <vector>

#include "Tile.h"

namespace iqgen {

using Line3 = std::array<int, 3>;

// Rows of a matrix (two or three of them), each read left to right; also read down the columns
// when there are three rows.
bool RowsFit(Attr attr, const std::vector<Line3>& rows);
bool MatrixFits(const std::vector<std::vector<Tile>>& grid);

// A series with its next value.
bool SeriesFits(Attr attr, const std::vector<int>& values);
bool SeriesFits(const std::vector<Tile>& series);

// A 2 × 2 square, top left, top right, bottom left, bottom right: the same change along both
// rows, or down both columns, or diagonal pairs alike, or arrows mirrored across the middle.
bool SquareFits(const std::array<Tile, 4>& square);

// The third lines of a row from the first two, by each combination a player may try.
std::vector<int> LineCombinations(int first, int second);

}  // namespace iqgen
