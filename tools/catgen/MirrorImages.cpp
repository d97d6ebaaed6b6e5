/*
 * Builds a puzzle that shows a figure beside a mirror line and asks for its reflection. Draw takes
 * an asymmetric figure, picks the mirror's side, collects look-alikes and drops those equal to the
 * answer or to each other. It can fail at two points, no figure or too few distinct look-alikes,
 * and returns nothing in both cases.
 */
#include "MirrorImages.h"

#include <algorithm>

#include "FigureLevels.h"
#include "Icons.h"
#include "Theme.h"

namespace catgen {
namespace {

Svg BesideMirror(const Figure& figure, bool mirrorBelow) {
    Svg svg = Svg::Card();
    const Stroke line{ink::DARK, 3};
    if (mirrorBelow) {
        figure.Draw(svg, {64, 54}, 78);
        svg.Line({14, 110}, {114, 110}, line, true);
    } else {
        figure.Draw(svg, {54, 64}, 78);
        svg.Line({110, 14}, {110, 114}, line, true);
    }
    return svg;
}

}  // namespace

TestStyle MirrorImages::Style() const {
    return {"test_mirror_images", Rgb::Hex(0x7E57C2),   180, 3,
            theme::Attention(),   icons::MirrorImages()};
}

std::optional<Puzzle> MirrorImages::Draw(int level, Rng& rng) const {
    const std::optional<Figure> figure = DrawAsymmetricFigure(level, rng);
    if (!figure) return std::nullopt;
    // The chance is taken only from level 5, so lower levels use up no random number here.
    const bool below = level >= 5 && rng.Chance(0.5);
    const Figure answer = below ? figure->Flipped() : figure->Mirrored();
    const Figure otherWay = below ? figure->Mirrored() : figure->Flipped();

    std::vector<Figure> candidates{*figure, otherWay};
    if (level >= 4) {
        candidates.push_back(figure->Turned(1));
        candidates.push_back(figure->Turned(3));
        if (const std::optional<Figure> altered = Altered(answer, rng))
            candidates.push_back(*altered);
    }
    std::vector<Figure> wrong;
    for (const Figure& f : candidates)
        if (!(f == answer) && std::find(wrong.begin(), wrong.end(), f) == wrong.end())
            wrong.push_back(f);
    // From level 4 all five candidates must survive: a missing altered figure or a single
    // duplicate leaves four, and no puzzle comes out.
    const std::size_t wrongCount = level < 4 ? 2 : 5;
    if (wrong.size() < wrongCount) return std::nullopt;
    wrong.resize(wrongCount);

    Puzzle puzzle;
    puzzle.items.push_back(Cell::Image(BesideMirror(*figure, below)));
    puzzle.answer = Cell::Image(answer.Picture());
    for (const Figure& f : wrong) puzzle.wrong.push_back(Cell::Image(f.Picture()));
    return puzzle;
}

}  // namespace catgen
