#pragma once
// How large and varied the grid figures of the turning and mirroring tests are at each level,
// and the figures themselves: asymmetric, so that a turn or a mirror always shows.

#include <optional>

#include "Figure.h"

namespace catgen {

// A figure for `level`: larger, with more colours and piece kinds as the level rises. Nothing
// when the draw has a symmetry (some turn or mirror would leave it unchanged).
std::optional<Figure> DrawAsymmetricFigure(int level, Rng& rng);

// The figure with one piece recoloured or reshaped: the look-alike that is not the same figure.
std::optional<Figure> Altered(const Figure& figure, Rng& rng);

}  // namespace catgen
