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
    const int turn = rng.Int(1, 3);
    const Figure answer = figure->Turned(turn);

    // Two mirror images, turned other ways than the answer. From level 4 the answer and both of
    // them come again with one cell changed the same way: a balanced tree, so that the answer is
    // no more like the others than any of them.
    std::vector<int> turns{0, 1, 2, 3};
    rng.Shuffle(turns);
    std::vector<Figure> wrong{figure->Mirrored().Turned(turns[0]),
                              figure->Mirrored().Turned(turns[1])};
    if (level >= 4) {
        const std::optional<Figure> altered = Altered(*figure, rng);
        if (!altered) return std::nullopt;
        wrong.push_back(altered->Turned(turn));
        for (int i = 0; i < 2; ++i)
            wrong.push_back(altered->Mirrored().Turned(turns[static_cast<std::size_t>(i)]));
    }
    for (std::size_t i = 0; i < wrong.size(); ++i) {
        if (wrong[i] == answer) return std::nullopt;
        for (std::size_t j = i + 1; j < wrong.size(); ++j)
            if (wrong[i] == wrong[j]) return std::nullopt;
    }

    Puzzle puzzle;
    puzzle.items.push_back(Cell::Image(figure->Picture()));
    puzzle.answer = Cell::Image(answer.Picture());
    for (const Figure& f : wrong) puzzle.wrong.push_back(Cell::Image(f.Picture()));
    return puzzle;
}

}  // namespace catgen
