/*
 * Builds a question from a 2 × 2 square of tiles by copying one random tile four times, then
 * applying the row changes to the right quarters and the column changes to the bottom ones. The
 * bottom right quarter gets both and becomes the answer. Typical slips on its attributes give the
 * wrong answers, and Decide keeps the draw only if the judge accepts the answer alone. The picture
 * and the texts come last, from the same square.
 */
#include "Completion.h"

#include <algorithm>

#include "Draw.h"
#include "Judge.h"
#include "Words.h"

namespace iqgen {
namespace {

// A change of one attribute: a step for directions, a new value otherwise.
int Changed(Attr attr, int value, bool fineTurns, Rng& rng) {
    // Directions run round a circle of eight, so 7 is one eighth backwards and 6 a quarter turn
    // backwards: from 1, a step of 6 gives 7. Wrapping leaves every step a result, which the
    // dereference needs.
    if (attr == Attr::Turn) {
        const std::vector<int> steps = fineTurns ? std::vector<int>{1, 7} : std::vector<int>{2, 6};
        return *Moved(attr, value, rng.Pick(steps));
    }
    std::vector<int> others;
    for (int v : RuleValues(attr))
        if (v != value) others.push_back(v);
    return rng.Pick(others);
}

// Draws the first three quarters only: the fourth holds the answer and gives way to the question
// mark.
Svg SquarePicture(const std::array<Tile, 4>& quarters) {
    Svg svg = Svg::Card();
    const Stroke divider{ink::SOFT, 2.5};
    svg.Line({64, 10}, {64, 118}, divider).Line({10, 64}, {118, 64}, divider);
    // Each quarter's shape is drawn on a square a little larger than the quarter, so that it
    // stays as large as the answers' small shapes; a large shape still keeps inside its quarter.
    const double side = 70, shift = (side - 64) / 2;
    const Pt origins[3] = {{-shift, -shift}, {64 - shift, -shift}, {-shift, 64 - shift}};
    for (std::size_t i = 0; i < 3; ++i) DrawTile(svg, quarters[i], origins[i], side);
    DrawQuestionMark(svg, {96, 96}, 40);
    return svg;
}

}  // namespace

std::optional<Item> MakeCompletion(const std::vector<Attr>& rowChanges,
                                   const std::vector<Attr>& columnChanges, bool fineTurns,
                                   int answers, Rng& rng) {
    // Gives a count, not just a yes or no: 2 means the attribute changes both ways, which the
    // difficulty below relies on.
    auto has = [&](Attr attr) {
        return std::count(rowChanges.begin(), rowChanges.end(), attr) +
               std::count(columnChanges.begin(), columnChanges.end(), attr);
    };
    Tile tl;
    tl[Attr::Size] = 2;
    tl[Attr::Shape] = has(Attr::Turn) ? ARROW : rng.Int(0, 6);
    tl[Attr::Turn] = has(Attr::Turn) ? rng.Int(0, 7) : 0;
    tl[Attr::Shade] = rng.Int(0, 2);
    std::array<Tile, 4> square{tl, tl, tl, tl};
    for (Attr attr : rowChanges) {
        const int to = Changed(attr, tl[attr], fineTurns, rng);
        square[1][attr] = to;
        // Turns are added as steps so that the column loop can build on this one: from 1, a row
        // step of 2 and a column step of 6 give 3, then 9, which wraps to 1.
        square[3][attr] = attr == Attr::Turn ? *Moved(attr, square[3][attr], to - tl[attr]) : to;
    }
    for (Attr attr : columnChanges) {
        const int to = Changed(attr, tl[attr], fineTurns, rng);
        square[2][attr] = to;
        square[3][attr] = attr == Attr::Turn ? *Moved(attr, square[3][attr], to - tl[attr]) : to;
    }
    const Tile answer = square[3];

    std::vector<Split> splits;
    for (int a = 0; a < ATTR_COUNT; ++a) {
        const Attr attr = static_cast<Attr>(a);
        if (!has(attr)) continue;
        std::vector<int> slips;
        const int right = answer[attr];
        // AddSlip drops a value equal to the right one, so for an attribute changed only along the
        // rows this adds nothing and the left quarter supplies the slip.
        AddSlip(slips, square[1][attr], right);  // the quarter above copied
        AddSlip(slips, square[2][attr], right);  // the quarter on the left copied
        if (attr == Attr::Turn) {
            AddSlip(slips, *Moved(attr, right, 4), right);  // the arrow reversed
        } else {
            // Tops the list up to two slips, as many as a 3 × 2 tree takes from one attribute.
            for (int v : RuleValues(attr))
                if (slips.size() < 2) AddSlip(slips, v, right);
        }
        splits.push_back({attr, slips});
    }
    // Shuffled before shade is added, because BalancedChoices prefers the earlier splits: an
    // unchanged shade stays the last resort, as when only one attribute changes.
    rng.Shuffle(splits);
    if (!has(Attr::Shade))
        splits.push_back({Attr::Shade, NeighbourSlips(Attr::Shade, answer[Attr::Shade])});
    const std::optional<std::vector<Tile>> choices = BalancedChoices(answer, splits, answers, rng);
    if (!choices) return std::nullopt;
    // Each candidate is tried in a copy, so the square still holds the answer afterwards.
    std::optional<Item> item = Decide(*choices, answer, [&square](const Tile& candidate) {
        std::array<Tile, 4> filled = square;
        filled[3] = candidate;
        return SquareFits(filled);
    });
    if (!item) return std::nullopt;

    item->pictures.push_back(SquarePicture(square));
    item->question = {"Which piece completes the picture?",
                      "Quelle pièce complète l'image" + NBSP + "?"};
    std::vector<std::string> rowsEn, rowsFr, columnsEn, columnsFr;
    for (Attr attr : rowChanges) {
        const Texts change = Change(attr, tl[attr], square[1][attr]);
        rowsEn.push_back(change.en);
        rowsFr.push_back(change.fr);
    }
    for (Attr attr : columnChanges) {
        const Texts change = Change(attr, tl[attr], square[2][attr]);
        columnsEn.push_back(change.en);
        columnsFr.push_back(change.fr);
    }
    const Texts end = Conclusion(answer, false, "the missing quarter", "Le quart manquant");
    item->explanation = {"From left to right, " + JoinEn(rowsEn) + "; from top to bottom, " +
                             JoinEn(columnsEn) + ". " + end.en,
                         "De gauche à droite, " + JoinFr(rowsFr) + NBSP + "; de haut en bas, " +
                             JoinFr(columnsFr) + ". " + end.fr};
    // Its difficulty: each change, one more when directions add up, one more for eighths.
    item->rules = static_cast<int>(rowChanges.size() + columnChanges.size()) +
                  (has(Attr::Turn) == 2 ? 1 : 0) + (fineTurns && has(Attr::Turn) ? 1 : 0);
    return item;
}

}  // namespace iqgen
