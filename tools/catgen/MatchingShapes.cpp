/*
 * Draws a puzzle that shows a small layout of coloured shapes and asks for its exact copy among
 * near copies. Draw fills a model, has DifferAt change one of its shapes in two ways and, from
 * level 4, applies one Change from ChangeAwayFrom to all three layouts, which makes six answers.
 * Layouts are compared as values before LayoutSvg turns them into pictures. A draw that does not
 * give enough distinct answers returns nothing, so a caller must be ready for an empty result.
 */
#include "MatchingShapes.h"

#include <algorithm>
#include <array>
#include <functional>

#include "Icons.h"
#include "Kit.h"
#include "Theme.h"

namespace catgen {
namespace {

// Shapes placed on the nine places of a 3 × 3 layout.
using Layout = std::array<std::optional<Glyph>, 9>;

// Reshape, Recolour and Turn alter one shape in its place and go through DifferAt; Move, Swap and
// Mirror rearrange the layout and are handled in ChangeAwayFrom. Handed one of these three,
// DifferAt changes nothing and so returns nothing.
enum class Difference { Reshape, Recolour, Turn, Move, Swap, Mirror };

Svg LayoutSvg(const Layout& layout) {
    Svg svg = Svg::Card();
    for (int i = 0; i < 9; ++i)
        if (layout[static_cast<std::size_t>(i)]) {
            // Places count row by row from the top left, with centres at 28, 64 and 100: place 5
            // is column 2, row 1, drawn at (100, 64).
            const int column = i % 3, row = i / 3;
            Draw(svg, *layout[static_cast<std::size_t>(i)], {28.0 + 36 * column, 28.0 + 36 * row},
                 15);
        }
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

// The model with the shape at `place` changed, or nothing when that change cannot be made there.
std::optional<Layout> DifferAt(const Layout& model, std::size_t place, Difference difference,
                               Rng& rng) {
    Layout changed = model;
    // `place` must hold a shape, for an empty optional may not be dereferenced; both callers pick
    // it from Filled.
    Glyph& glyph = *changed[place];
    if (difference == Difference::Reshape) glyph.shape = rng.Pick(AllShapes());
    if (difference == Difference::Recolour) glyph.colour = rng.Pick(Colours());
    if (difference == Difference::Turn) {
        if (!Info(glyph.shape).pointing) return std::nullopt;
        glyph = glyph.Turned(rng.Int(1, 3));
    }
    // A random pick may hit the shape or colour already there; that counts as no change, and the
    // caller tries again or gives up.
    if (changed == model) return std::nullopt;
    return changed;
}

// One difference made the same way on any layout of the question: a shape changed, moved or
// swapped away from `avoid`, or the whole layout mirrored.
using Change = std::function<Layout(const Layout&)>;

// Everything random is settled here, once, and captured by the returned function, so that each
// layout it is given gets the same difference. This works because those layouts differ from the
// model only at `avoid`, which is never picked: `place`, `to` and the swap partner hold the same
// in all of them.
std::optional<Change> ChangeAwayFrom(const Layout& model, std::size_t avoid, Difference difference,
                                     Rng& rng) {
    std::vector<int> others;
    for (int p : Filled(model))
        if (static_cast<std::size_t>(p) != avoid) others.push_back(p);
    const std::vector<int> empty = Empty(model);
    if (difference == Difference::Mirror) {
        // Trades the outer columns and turns shapes with an odd quarter by 2. A symmetrical layout
        // can come out unchanged; Draw finds that when it compares the answers.
        return Change([](const Layout& layout) {
            Layout mirrored = layout;
            for (std::size_t row = 0; row < 3; ++row)
                std::swap(mirrored[row * 3], mirrored[row * 3 + 2]);
            for (std::optional<Glyph>& g : mirrored)
                if (g && g->quarter % 2 == 1) *g = g->Turned(2);
            return mirrored;
        });
    }
    if (others.empty()) return std::nullopt;
    const auto place = static_cast<std::size_t>(rng.Pick(others));
    if (difference == Difference::Move) {
        if (empty.empty()) return std::nullopt;
        const auto to = static_cast<std::size_t>(rng.Pick(empty));
        return Change([place, to](const Layout& layout) {
            Layout moved = layout;
            std::swap(moved[place], moved[to]);
            return moved;
        });
    }
    if (difference == Difference::Swap) {
        // Swapping two equal shapes would change nothing, so only those unlike the one at `place`
        // are partners.
        std::vector<int> partners;
        for (int p : others)
            if (static_cast<std::size_t>(p) != place &&
                model[static_cast<std::size_t>(p)] != model[place])
                partners.push_back(p);
        if (partners.empty()) return std::nullopt;
        const auto other = static_cast<std::size_t>(rng.Pick(partners));
        return Change([place, other](const Layout& layout) {
            Layout swapped = layout;
            std::swap(swapped[place], swapped[other]);
            return swapped;
        });
    }
    const std::optional<Layout> changed = DifferAt(model, place, difference, rng);
    if (!changed) return std::nullopt;
    const Glyph glyph = *(*changed)[place];
    return Change([place, glyph](const Layout& layout) {
        Layout with = layout;
        with[place] = glyph;
        return with;
    });
}

// Each list holds Reshape or Recolour, so the filter in Draw leaves at least one difference to
// pick from.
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
    // Levels above 9 use the last entry. At most 6 of the 9 places are filled, so Move has
    // somewhere to go.
    static const int SHAPES_BY_LEVEL[] = {2, 2, 3, 3, 4, 4, 4, 5, 5, 6};
    const int count = SHAPES_BY_LEVEL[std::min(level, 9)];
    Layout model;
    for (int place : rng.Distinct(count, 0, 8)) {
        const Shape shape = rng.Pick(AllShapes());
        model[static_cast<std::size_t>(place)] =
            Glyph{shape, rng.Pick(Colours()), false, Info(shape).pointing ? rng.Int(0, 3) : 0};
    }

    // The wrong answers form a balanced tree, so that the right one is no more like the others
    // than any of them: one shape of the model changed two ways, and for six answers each of
    // these three layouts again with a second difference elsewhere.
    const std::vector<Difference> differences = Differences(level);
    std::vector<Difference> cellDifferences;
    for (Difference d : differences)
        if (d == Difference::Reshape || d == Difference::Recolour || d == Difference::Turn)
            cellDifferences.push_back(d);
    const std::vector<int> filled = Filled(model);
    const auto place = static_cast<std::size_t>(rng.Pick(filled));
    const Difference first = rng.Pick(cellDifferences);
    std::vector<Layout> answers{model};
    // Place and kind of difference stay fixed over the tries. With Turn on a shape that does not
    // point, all 30 fail and the draw is given up.
    for (int tries = 0; answers.size() < 3 && tries < 30; ++tries) {
        const std::optional<Layout> candidate = DifferAt(model, place, first, rng);
        if (candidate && std::find(answers.begin(), answers.end(), *candidate) == answers.end())
            answers.push_back(*candidate);
    }
    if (answers.size() < 3) return std::nullopt;
    if (level >= 4) {
        const std::optional<Change> second =
            ChangeAwayFrom(model, place, rng.Pick(differences), rng);
        if (!second) return std::nullopt;
        // The bound is a fixed 3 because `answers` grows in the loop. Entry i + 3 is entry i with
        // the second difference added.
        for (std::size_t i = 0; i < 3; ++i) answers.push_back((*second)(answers[i]));
        for (std::size_t i = 0; i < answers.size(); ++i)
            for (std::size_t j = i + 1; j < answers.size(); ++j)
                if (answers[i] == answers[j]) return std::nullopt;
    }
    // The model stays at the front, so what follows it is wrong: 2 layouts below level 4, 5 from
    // there on.
    const std::vector<Layout> wrong(answers.begin() + 1, answers.end());

    Puzzle puzzle;
    const Svg picture = LayoutSvg(model);
    puzzle.items.push_back(Cell::Image(picture));
    puzzle.answer = Cell::Image(picture);
    for (const Layout& layout : wrong) puzzle.wrong.push_back(Cell::Image(LayoutSvg(layout)));
    return puzzle;
}

}  // namespace catgen
