/*
 * Builds puzzles where the player finds the exact copy of a small layout of shapes among near
 * copies. A model is filled at random, then each wrong answer is made by applying one random
 * difference to a fresh copy of it. Layouts are compared as data, which keeps out copies equal to
 * the model or to each other. Pictures are drawn only once enough distinct layouts exist;
 * otherwise the draw returns nothing.
 */
#include "MatchingShapes.h"

#include <algorithm>
#include <array>

#include "Icons.h"
#include "Kit.h"
#include "Theme.h"

namespace catgen {
namespace {

// Shapes placed on the nine places of a 3 × 3 layout.
using Layout = std::array<std::optional<Glyph>, 9>;

enum class Difference { Reshape, Recolour, Turn, Move, Swap, Mirror };

Svg LayoutSvg(const Layout& layout) {
    // Places count along the rows: place 5 is column 2 of row 1, so its shape is centred on (100,
    // 64).
    Svg svg = Svg::Card();
    for (int i = 0; i < 9; ++i)
        if (layout[static_cast<std::size_t>(i)])
            Draw(svg, *layout[static_cast<std::size_t>(i)],
                 {28.0 + 36 * (i % 3), 28.0 + 36 * (i / 3)}, 15);
    return svg;
}

std::vector<int> Filled(const Layout& layout) {
    std::vector<int> places;
    for (int i = 0; i < 9; ++i)
        if (layout[static_cast<std::size_t>(i)]) places.push_back(i);
    return places;
}

std::vector<int> Empty(const Layout& layout) {
    std::vector<int> places;
    for (int i = 0; i < 9; ++i)
        if (!layout[static_cast<std::size_t>(i)]) places.push_back(i);
    return places;
}

std::vector<Rgb> Colours() {
    std::vector<Rgb> colours;
    for (const NamedColour& c : DistinctColours()) colours.push_back(c.rgb);
    return colours;
}

// The model with one difference, or nothing when that difference cannot be made on it.
std::optional<Layout> Differ(const Layout& model, Difference difference, Rng& rng) {
    Layout changed = model;
    const std::vector<int> filled = Filled(model), empty = Empty(model);
    // Picking needs at least one filled place; Draw puts in two or more.
    const auto place = static_cast<std::size_t>(rng.Pick(filled));
    // A reference into the copy, so the edits below change `changed` and leave the model alone.
    Glyph& glyph = *changed[place];
    switch (difference) {
        case Difference::Reshape:
            glyph.shape = rng.Pick(AllShapes());
            break;
        case Difference::Recolour:
            glyph.colour = rng.Pick(Colours());
            break;
        case Difference::Turn:
            // A turn would not show on a shape that does not point, so no such difference is
            // offered.
            if (!Info(glyph.shape).pointing) return std::nullopt;
            glyph = glyph.Turned(rng.Int(1, 3));
            break;
        case Difference::Move:
            if (empty.empty()) return std::nullopt;
            // The glyph is copied out before its old place is cleared; the other order would
            // destroy the object that `glyph` refers to.
            changed[static_cast<std::size_t>(rng.Pick(empty))] = glyph;
            changed[place].reset();
            break;
        case Difference::Swap: {
            // This may be the same place again, or hold an equal shape; the comparison at the end
            // discards both cases.
            const auto other = static_cast<std::size_t>(rng.Pick(filled));
            std::swap(changed[place], changed[other]);
            break;
        }
        case Difference::Mirror:
            // Only the outer columns trade places; the middle one lies on the mirror's axis.
            for (int row = 0; row < 3; ++row)
                std::swap(changed[static_cast<std::size_t>(row * 3)],
                          changed[static_cast<std::size_t>(row * 3 + 2)]);
            for (std::optional<Glyph>& g : changed)
                if (g && g->quarter % 2 == 1)
                    *g = g->Turned(2);  // a left-pointing shape points right in the mirror
            break;
    }
    // A random pick can repeat the old shape or colour, and a symmetric layout equals its mirror
    // image, so the result is checked for a real change.
    if (changed == model) return std::nullopt;
    return changed;
}

// Higher levels bring in differences of position, and from level 6 a changed shape, the easiest to
// spot, gives way to turns and mirroring.
std::vector<Difference> Differences(int level) {
    if (level < 2) return {Difference::Reshape};
    if (level < 4) return {Difference::Reshape, Difference::Recolour};
    if (level < 6)
        return {Difference::Reshape, Difference::Recolour, Difference::Move, Difference::Swap};
    return {Difference::Recolour, Difference::Turn, Difference::Move, Difference::Swap,
            Difference::Mirror};
}

}  // namespace

TestStyle MatchingShapes::Style() const {
    return {"test_matching_shapes", Rgb::Hex(0xC2185B),     180, 3,
            theme::Attention(),     icons::MatchingShapes()};
}

std::optional<Puzzle> MatchingShapes::Draw(int level, Rng& rng) const {
    static const int SHAPES_BY_LEVEL[] = {2, 2, 3, 3, 4, 4, 4, 5, 5, 6};
    const int count = SHAPES_BY_LEVEL[std::min(level, 9)];
    Layout model;
    for (int place : rng.Distinct(count, 0, 8)) {
        const Shape shape = rng.Pick(AllShapes());
        // Shapes that do not point keep quarter 0, so two that look the same also compare as
        // equal.
        model[static_cast<std::size_t>(place)] =
            Glyph{shape, rng.Pick(Colours()), false, Info(shape).pointing ? rng.Int(0, 3) : 0};
    }

    const int wrongCount = level < 4 ? 2 : 5;
    const std::vector<Difference> differences = Differences(level);
    std::vector<Layout> wrong;
    // Failed and repeated candidates use up tries too. The limit of 50 ends the loop when a model
    // allows too few distinct changes.
    for (int tries = 0; static_cast<int>(wrong.size()) < wrongCount && tries < 50; ++tries) {
        const std::optional<Layout> candidate = Differ(model, rng.Pick(differences), rng);
        if (candidate && std::find(wrong.begin(), wrong.end(), *candidate) == wrong.end())
            wrong.push_back(*candidate);
    }
    if (static_cast<int>(wrong.size()) < wrongCount) return std::nullopt;

    Puzzle puzzle;
    const Svg picture = LayoutSvg(model);
    // The same picture serves as the model and as the right answer, so the two match exactly.
    puzzle.items.push_back(Cell::Image(picture));
    puzzle.answer = Cell::Image(picture);
    for (const Layout& layout : wrong) puzzle.wrong.push_back(Cell::Image(LayoutSvg(layout)));
    return puzzle;
}

}  // namespace catgen
