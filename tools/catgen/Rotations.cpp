/*
 * Offers a turned copy of one asymmetric figure as the answer, and mirrored copies, joined from
 * level 4 by altered ones, as the wrong answers. Draw returns nothing when a figure cannot be had
 * or an altered copy would repeat another answer, so its caller must be ready for no puzzle.
 */
#include "Rotations.h"

#include <algorithm>

#include "FigureLevels.h"
#include "Icons.h"
#include "Theme.h"

namespace catgen {

TestStyle Rotations::Style() const {
    return {"test_rotations", Rgb::Hex(0xAB47BC), 180, 3, theme::Attention(), icons::Rotations()};
}

std::optional<Puzzle> Rotations::Draw(int level, Rng& rng) const {
    const std::optional<Figure> figure = DrawAsymmetricFigure(level, rng);
    if (!figure) return std::nullopt;
    const Figure answer = figure->Turned(rng.Int(1, 3));

    std::vector<int> turns{0, 1, 2, 3};
    rng.Shuffle(turns);
    const int mirrors = level < 4 ? 2 : level < 6 ? 4 : 3;
    std::vector<Figure> wrong;
    for (int i = 0; i < mirrors; ++i)
        wrong.push_back(figure->Mirrored().Turned(turns[static_cast<std::size_t>(i)]));
    // Levels 4 and 5 reach five wrong answers with four mirrored copies and one altered, later
    // levels with three and two.
    while (level >= 4 && wrong.size() < 5) {
        const std::optional<Figure> altered = Altered(*figure, rng);
        if (!altered) return std::nullopt;
        const Figure turned = altered->Turned(rng.Int(0, 3));
        if (turned == answer || std::find(wrong.begin(), wrong.end(), turned) != wrong.end())
            return std::nullopt;
        wrong.push_back(turned);
    }

    Puzzle puzzle;
    puzzle.items.push_back(Cell::Image(figure->Picture()));
    puzzle.answer = Cell::Image(answer.Picture());
    for (const Figure& f : wrong) puzzle.wrong.push_back(Cell::Image(f.Picture()));
    return puzzle;
}

}  // namespace catgen
