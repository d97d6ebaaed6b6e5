#include "Shades.h"

#include <algorithm>

#include "Icons.h"
#include "Kit.h"
#include "Theme.h"

namespace catgen {
namespace {

// Lightness step of the odd tile, level by level.
constexpr double STEPS[] = {0.22, 0.18, 0.15, 0.13, 0.115, 0.10, 0.09, 0.08, 0.07, 0.06};
// The smallest difference allowed, in CIE76 units: clearly visible side by side.
constexpr double SMALLEST_DIFFERENCE = 5.0;

const std::vector<Shape> TILE_SHAPES = {Shape::Circle,  Shape::Square,   Shape::Triangle,
                                        Shape::Diamond, Shape::Pentagon, Shape::Hexagon,
                                        Shape::Star,    Shape::Cross,    Shape::Heart};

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
    return {"test_shades", "Shades", "Nuances",          Rgb::Hex(0xAD1457),
            150,           3,        theme::Attention(), icons::Shades()};
}

std::optional<Puzzle> Shades::Draw(int level, Rng& rng) const {
    const double hue = rng.Real(0, 360), saturation = rng.Real(0.55, 0.8),
                 lightness = rng.Real(0.42, 0.58);
    const double step = STEPS[std::min(level, 9)] * (rng.Chance(0.5) ? 1 : -1);
    const Rgb base = Rgb::Hsl(hue, saturation, lightness),
              odd = Rgb::Hsl(hue, saturation, lightness + step);
    if (base.DeltaE(odd) < SMALLEST_DIFFERENCE) return std::nullopt;

    const int tiles = level < 5 ? 6 : 9;
    std::vector<Shape> shapes(static_cast<std::size_t>(tiles),
                              level < 3 ? Shape::Square : Shape::Circle);
    if (level >= 7) {
        shapes = TILE_SHAPES;
        rng.Shuffle(shapes);
    }
    Puzzle puzzle;
    puzzle.items.push_back(Cell::Image(Tile(Shape::Square, base)));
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
