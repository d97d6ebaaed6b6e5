/*
 * Picks a random base colour, finds a second one of the same hue and saturation but another
 * lightness, and paints a single tile in it while the others keep the base. If OddShade finds no
 * such colour, or it is too hard to tell apart in some kind of vision, Draw returns no puzzle.
 */
#include "Shades.h"

#include <algorithm>
#include <optional>

#include "Icons.h"
#include "Kit.h"
#include "Theme.h"

namespace catgen {
namespace {

// How far the odd tile is from the others, in CIE76 units, level by level: the same for every
// question of a level, whatever its hue.
constexpr double TARGETS[] = {30, 24, 19, 15, 12, 10, 8.5, 7, 6, 5};
constexpr double LIGHTNESS_STEP = 0.002;

// The odd shade: the model's lightness moved by the smallest step that reaches the target.
std::optional<Rgb> OddShade(double hue, double saturation, double lightness, double direction,
                            double target) {
    const Rgb base = Rgb::Hsl(hue, saturation, lightness);
    for (double step = LIGHTNESS_STEP; step < 0.5; step += LIGHTNESS_STEP) {
        const double moved = lightness + direction * step;
        // Going on would only move further towards black or white, so the search ends here.
        if (moved < 0.08 || moved > 0.92) return std::nullopt;
        const Rgb odd = Rgb::Hsl(hue, saturation, moved);
        if (base.DeltaE(odd) >= target) return odd;
    }
    return std::nullopt;
}

// Draw swaps its list for this one from level 7 and indexes it by tile, so the nine shapes must
// match the nine tiles there.
const std::vector<Shape> TILE_SHAPES = {Shape::Circle,  Shape::Square,   Shape::Triangle,
                                        Shape::Diamond, Shape::Pentagon, Shape::Hexagon,
                                        Shape::Star,    Shape::Cross,    Shape::Heart};

// The square's middle is 18 + 92 / 2 = 64, the same centre the other shapes are given.
Svg Tile(Shape shape, const Rgb& colour) {
    Svg svg = Svg::Card();
    if (shape == Shape::Square)
        svg.Rect(18, 18, 92, 92, 14, colour);
    else
        Draw(svg, {shape, colour}, {64, 64}, 48);
    return svg;
}

}  // namespace

TestStyle Shades::Style() const {
    return {"test_shades", Rgb::Hex(0xAD1457), 150, 3, theme::Attention(), icons::Shades()};
}

std::optional<Puzzle> Shades::Draw(int level, Rng& rng) const {
    const double hue = rng.Real(0, 360), saturation = rng.Real(0.55, 0.8),
                 lightness = rng.Real(0.42, 0.58);
    const double direction = rng.Chance(0.5) ? 1 : -1;
    const Rgb base = Rgb::Hsl(hue, saturation, lightness);
    // Levels count from 0, and those past 9 keep the last target.
    const std::optional<Rgb> found =
        OddShade(hue, saturation, lightness, direction, TARGETS[std::min(level, 9)]);
    // A colour-blind player must see the difference too.
    if (!found || base.WorstDeltaE(*found) < colourvision::NeededInEveryVision(base.DeltaE(*found)))
        return std::nullopt;
    const Rgb odd = *found;

    const int tiles = level < 5 ? 6 : 9;
    std::vector<Shape> shapes(static_cast<std::size_t>(tiles),
                              level < 3 ? Shape::Square : Shape::Circle);
    if (level >= 7) {
        shapes = TILE_SHAPES;
        rng.Shuffle(shapes);
    }
    Puzzle puzzle;
    puzzle.items.push_back(Cell::Image(Tile(Shape::Square, base)));
    // This chooses which shape carries the odd colour; the answer is stored apart from the wrong
    // tiles, so no position is fixed here.
    const std::size_t oddTile = static_cast<std::size_t>(rng.Int(0, tiles - 1));
    for (std::size_t i = 0; i < static_cast<std::size_t>(tiles); ++i) {
        if (i == oddTile)
            puzzle.answer = Cell::Image(Tile(shapes[i], odd));
        else
            puzzle.wrong.push_back(Cell::Image(Tile(shapes[i], base)));
    }
    return puzzle;
}

}  // namespace catgen
