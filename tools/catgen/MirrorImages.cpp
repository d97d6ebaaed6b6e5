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
    const bool below = level >= 5 && rng.Chance(0.5);
    const Figure answer = below ? figure->Flipped() : figure->Mirrored();
    const Figure otherWay = below ? figure->Mirrored() : figure->Flipped();

    // The figure unmirrored and mirrored the other way; from level 4 these and the answer come
    // again with one cell changed the same way: a balanced tree, so that the answer is no more
    // like the others than any of them.
    std::vector<Figure> wrong{*figure, otherWay};
    if (level >= 4) {
        const std::optional<Figure> altered = Altered(*figure, rng);
        if (!altered) return std::nullopt;
        wrong.push_back(below ? altered->Flipped() : altered->Mirrored());
        wrong.push_back(*altered);
        wrong.push_back(below ? altered->Mirrored() : altered->Flipped());
    }
    for (std::size_t i = 0; i < wrong.size(); ++i) {
        if (wrong[i] == answer) return std::nullopt;
        for (std::size_t j = i + 1; j < wrong.size(); ++j)
            if (wrong[i] == wrong[j]) return std::nullopt;
    }

    Puzzle puzzle;
    puzzle.items.push_back(Cell::Image(BesideMirror(*figure, below)));
    puzzle.answer = Cell::Image(answer.Picture());
    for (const Figure& f : wrong) puzzle.wrong.push_back(Cell::Image(f.Picture()));
    return puzzle;
}

}  // namespace catgen
