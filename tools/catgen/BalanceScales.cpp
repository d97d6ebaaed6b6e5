/*
 * Draws a puzzle of balanced scales with its pictures, wrong answers and worked explanation in
 * English and French. Draw picks a plan by level, gives the shapes rising weights, builds one
 * scale for each new shape, then a last scale whose right pan is left open. Shape indexes run from
 * lightest to heaviest, and glyphs, weights and pans all share that order. An attempt that
 * overfills a pan, has no whole answer or finds no fitting wrong answers returns nothing.
 */
#include "BalanceScales.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "Glyph.h"
#include "Icons.h"
#include "Theme.h"
#include "Words.h"

namespace catgen {
namespace {

using words::Number;

constexpr int PAN_HOLDS = 6;  // two abreast, three high
// Shapes on a scale: 22 units across, 40 canvas units in the smallest cell they are shown in.
constexpr double SCALE_SHAPE_RADIUS = 11;
constexpr double ANSWER_SHAPE_RADIUS = 17;

// One row of PLANS, chosen by level. The heaviest weight must be at least the number of shapes,
// since the weights start at 1 and no two are equal.
struct LevelPlan {
    int shapes;        // the lightest counts 1; each scale brings in the next
    int heaviest;      // the largest weight of a shape
    bool bothPans;     // a scale may put lighter shapes beside the new one
    bool askLightest;  // else the answer is counted in any lighter shape
};

const LevelPlan PLANS[] = {
    {2, 3, false, true},  {2, 4, false, true},  {3, 6, false, true}, {3, 6, false, false},
    {3, 8, true, true},   {3, 8, true, false},  {3, 9, true, false}, {4, 10, true, true},
    {4, 12, true, false}, {4, 12, true, false},
};

// How many of each shape a pan holds, by shape index.
using Pan = std::vector<int>;

int Count(const Pan& pan) {
    return std::accumulate(pan.begin(), pan.end(), 0);
}

long long Weight(const Pan& pan, const std::vector<int>& weights) {
    long long total = 0;
    for (std::size_t i = 0; i < pan.size(); ++i) total += 1LL * pan[i] * weights[i];
    return total;
}

struct Scale {
    Pan left, right;
};

// Fills the pan from the bottom, two to a row: slot 3 is column 1 of row 1, at left + 36 and
// height 57. The steps of 24 and 23 leave a small gap between shapes 22 across.
void DrawPan(Svg& svg, const Pan& pan, const std::vector<Glyph>& glyphs, double left) {
    int slot = 0;
    for (std::size_t i = 0; i < pan.size(); ++i)
        for (int n = 0; n < pan[i]; ++n, ++slot) {
            const int column = slot % 2, row = slot / 2;
            Draw(svg, glyphs[i], {left + 12 + 24.0 * column, 80 - 23.0 * row}, SCALE_SHAPE_RADIUS);
        }
}

Svg ScaleSvg(const Scale& scale, const std::vector<Glyph>& glyphs, bool open) {
    Svg svg = Svg::Card();
    const Stroke ink{ink::DARK, 4};
    svg.Polygon({{64, 94}, {54, 116}, {74, 116}}, ink::SOFT, ink);
    svg.Line({10, 94}, {118, 94}, ink);
    DrawPan(svg, scale.left, glyphs, 10);
    // The dashed box stands where the right pan's shapes would be, to show that they are asked
    // for.
    if (open) {
        const Stroke dash{ink::SOFT, 3};
        svg.Line({72, 88}, {114, 88}, dash, true).Line({72, 32}, {114, 32}, dash, true);
        svg.Line({72, 32}, {72, 88}, dash, true).Line({114, 32}, {114, 88}, dash, true);
    } else {
        DrawPan(svg, scale.right, glyphs, 70);
    }
    return svg;
}

Svg AnswerSvg(const Glyph& glyph, int count) {
    Svg svg = Svg::Card();
    // Four make a two by two square; five make a row of three and a row of two. The count must be
    // at least 1, or the row sum divides by zero.
    const int columns = count <= 2 ? count : count == 4 ? 2 : 3;
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns, column = i % columns;
        // A short last row is centred by its own length: with five shapes, the two below sit at 45
        // and 83 across.
        const int inRow = std::min(columns, count - row * columns);
        Draw(svg, glyph,
             {64 + 38.0 * (column - (inRow - 1) / 2.0), 64 + 38.0 * (row - (rows - 1) / 2.0)},
             ANSWER_SHAPE_RADIUS);
    }
    return svg;
}

std::string Name(const Glyph& g, int count, bool french) {
    const ShapeInfo& info = Info(g.shape);
    return Number(count) + " " +
           (french ? (count > 1 ? info.frPlural : info.fr) : (count > 1 ? info.enPlural : info.en));
}

}  // namespace

TestStyle BalanceScales::Style() const {
    return {"test_balance_scales", Rgb::Hex(0x5C6BC0),    232, 2,
            theme::Logic(),        icons::BalanceScales()};
}

std::optional<Puzzle> BalanceScales::Draw(int level, Rng& rng) const {
    // Levels above 9 reuse the last row; a level below 0 would read outside the table.
    const LevelPlan& plan = PLANS[std::min(level, 9)];
    const int n = plan.shapes;
    std::vector<Shape> shapes = {Shape::Circle, Shape::Square, Shape::Triangle,
                                 Shape::Star,   Shape::Heart,  Shape::Diamond};
    // After the shuffle, position alone sets the weight: the first shape is the lightest, so no
    // shape or colour is tied to being heavy.
    rng.Shuffle(shapes);
    std::vector<Rgb> colours;
    for (const NamedColour& c : DistinctColours()) colours.push_back(c.rgb);
    rng.Shuffle(colours);
    std::vector<Glyph> glyphs;
    glyphs.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        glyphs.push_back(
            {shapes[static_cast<std::size_t>(i)], colours[static_cast<std::size_t>(i)]});

    // Weights rising from 1; each scale fixes the next shape's weight from the lighter ones.
    std::vector<int> weights{1};
    for (int i = 1; i < n; ++i) {
        // Room keeps one free weight for each shape still to come. With 4 shapes and a heaviest of
        // 10, the second shape may weigh 2 to 8, which leaves 9 and 10 for the others.
        const int lightest = weights.back() + 1, room = plan.heaviest - (n - 1 - i);
        if (lightest > room) return std::nullopt;
        weights.push_back(rng.Int(lightest, room));
    }
    std::vector<Scale> scales;
    std::string stepsEn, stepsFr;
    for (int i = 1; i < n; ++i) {
        Scale s{Pan(static_cast<std::size_t>(n), 0), Pan(static_cast<std::size_t>(n), 0)};
        const int count = rng.Int(1, 2);
        s.left[static_cast<std::size_t>(i)] = count;
        if (plan.bothPans && rng.Chance(0.6)) s.left[static_cast<std::size_t>(rng.Int(0, i - 1))]++;
        // The right pan: lighter shapes, heaviest first, making up the left pan's weight.
        long long rest = Weight(s.left, weights);
        // The lightest shape weighs 1, so it can take up whatever is left and the pans balance
        // exactly. For two shapes of 5 against weights 3 and 1, rest starts at 10; taking two of 3
        // leaves 4, filled by four of the lightest.
        for (int j = i - 1; j >= 0; --j) {
            const int take =
                j == 0 ? static_cast<int>(rest)
                       : rng.Int(0, static_cast<int>(rest / weights[static_cast<std::size_t>(j)]));
            s.right[static_cast<std::size_t>(j)] += take;
            rest -= 1LL * take * weights[static_cast<std::size_t>(j)];
        }
        // Filling up with the lightest shape can overrun a pan, so the whole attempt is dropped
        // rather than trimmed, which would upset the balance.
        if (Count(s.left) > PAN_HOLDS || Count(s.right) > PAN_HOLDS || Count(s.right) == 0)
            return std::nullopt;
        // What the added lighter shape weighs, 0 without one. Two shapes of 4 with one of 3
        // balance 11, so the text takes 3 from 11 to get 8, then halves it to reach 4.
        const long long others =
            Weight(s.left, weights) - 1LL * count * weights[static_cast<std::size_t>(i)];
        const long long right = Weight(s.right, weights);
        const ShapeInfo& info = Info(glyphs[static_cast<std::size_t>(i)].shape);
        std::string sum =
            Number(right) + (others > 0 ? " " + words::MINUS + " " + Number(others) : "");
        if (others > 0) sum += " = " + Number(right - others);
        const std::string shareEn = count > 1
                                        ? ", so one " + std::string(info.en) + " weighs " +
                                              Number(right - others) + " " + words::DIVIDE +
                                              " 2 = " + Number(weights[static_cast<std::size_t>(i)])
                                        : "";
        const std::string shareFr =
            count > 1 ? ", donc " + std::string(info.frFeminine ? "une " : "un ") + info.fr +
                            " pèse " + Number(right - others) + " " + words::DIVIDE +
                            " 2 = " + Number(weights[static_cast<std::size_t>(i)])
                      : "";
        // Scales are numbered from 1 in the order their pictures are added to the items, so the
        // text and the pictures must keep the same order.
        stepsEn += " Scale" + words::NBSP + std::to_string(i) + ": " +
                   Name(glyphs[static_cast<std::size_t>(i)], count, false) + " weigh" +
                   (count > 1 ? "" : "s") + " " + sum + shareEn + ".";
        stepsFr += " Balance" + words::NBSP + std::to_string(i) + words::NBSP + ": " +
                   Name(glyphs[static_cast<std::size_t>(i)], count, true) + " pès" +
                   (count > 1 ? "ent " : "e ") + sum + shareFr + ".";
        scales.push_back(s);
    }

    // The last scale: heavier shapes on the left, the answer counted in a lighter one.
    Scale last{Pan(static_cast<std::size_t>(n), 0), Pan(static_cast<std::size_t>(n), 0)};
    last.left[static_cast<std::size_t>(n - 1)] = rng.Int(1, 2);
    // The extra shape is neither the lightest nor the heaviest. With two shapes there is none
    // between them, and the range would be empty.
    if (n > 2 && rng.Chance(0.5)) last.left[static_cast<std::size_t>(rng.Int(1, n - 2))]++;
    // Stops before the heaviest shape, which is always on the left pan, so the answer is counted
    // in a shape lighter than that one.
    const int unit = plan.askLightest ? 0 : rng.Int(0, n - 2);
    const long long total = Weight(last.left, weights);
    // The answer must be a whole number of shapes: a total of 12 against weight 4 gives 3, while
    // 14 is turned down.
    if (total % weights[static_cast<std::size_t>(unit)] != 0) return std::nullopt;
    const int answer = static_cast<int>(total / weights[static_cast<std::size_t>(unit)]);
    if (answer < 1 || answer > PAN_HOLDS || Count(last.left) > PAN_HOLDS) return std::nullopt;

    Puzzle puzzle;
    for (const Scale& s : scales) puzzle.items.push_back(Cell::Image(ScaleSvg(s, glyphs, false)));
    puzzle.items.push_back(Cell::Image(ScaleSvg(last, glyphs, true)));
    const Glyph& unitGlyph = glyphs[static_cast<std::size_t>(unit)];
    puzzle.answer = Cell::Image(AnswerSvg(unitGlyph, answer));
    // Slips as a balanced tree, so that the right answer is no more like the others than any of
    // them: a count one too many or too few (or the shapes counted instead of weighed), the right
    // count of another shape, and that shape in the wrong count.
    std::vector<int> counts;
    // Keeps slips that a pan can hold and that differ from the answer and from one another. With
    // an answer of 3 and two shapes on the left, the slips are 2 and 4, the second 2 being
    // dropped.
    for (int c : {answer - 1, answer + 1, Count(last.left)})
        if (c >= 1 && c <= PAN_HOLDS && c != answer &&
            std::find(counts.begin(), counts.end(), c) == counts.end())
            counts.push_back(c);
    // A wrong answer must not balance the scale too (one star against one star would).
    auto balances = [&](int shape, int count) {
        return 1LL * weights[static_cast<std::size_t>(shape)] * count == total;
    };
    // For a total of 12 and an answer of four shapes of 3, a shape of 4 may not be paired with a
    // count of 3, which balances as well, but may be with 5, which weighs 20. Pairs are gathered
    // first so that the pick is made among valid ones.
    std::vector<std::pair<int, int>> trees;  // another shape, a slipped count
    for (int other = 0; other < n; ++other)
        for (int count : counts)
            if (other != unit && !balances(unit, count) && !balances(other, answer) &&
                !balances(other, count))
                trees.push_back({other, count});
    if (trees.empty()) return std::nullopt;
    const auto [otherShape, slipCount] = rng.Pick(trees);
    const Glyph& other = glyphs[static_cast<std::size_t>(otherShape)];
    puzzle.wrong = {Cell::Image(AnswerSvg(unitGlyph, slipCount)),
                    Cell::Image(AnswerSvg(other, answer)),
                    Cell::Image(AnswerSvg(other, slipCount))};

    std::string sumText;
    // Writes one term for each shape on the pan, heaviest first: two of 5 and one of 3 read 5 + 5
    // + 3, and the total 13 follows. A single shape is its own total and gets no equals sign.
    for (int i = n - 1; i >= 0; --i)
        for (int k = 0; k < last.left[static_cast<std::size_t>(i)]; ++k)
            sumText +=
                (sumText.empty() ? "" : " + ") + Number(weights[static_cast<std::size_t>(i)]);
    if (Count(last.left) > 1) sumText += " = " + Number(total);
    const ShapeInfo& unitInfo = Info(unitGlyph.shape);
    const std::string unitWeight = Number(weights[static_cast<std::size_t>(unit)]);
    // The lightest shape weighs 1, so the total is already the count and no division is shown.
    const std::string share = unit == 0 ? "."
                                        : " (" + Number(total) + " " + words::DIVIDE + " " +
                                              unitWeight + " = " + Number(answer) + ").";
    // English comes first, then French. Both open by setting the lightest shape to 1, the base on
    // which the steps rest.
    puzzle.explanation = {
        "Count a " + std::string(Info(glyphs[0].shape).en) + " as 1." + stepsEn +
            " The last left pan weighs " + sumText + ": as much as " + Number(answer) + " " +
            (answer > 1 ? unitInfo.enPlural : unitInfo.en) + share,
        "Compte " + std::string(Info(glyphs[0].shape).frFeminine ? "une " : "un ") +
            Info(glyphs[0].shape).fr + " pour 1." + stepsFr +
            " Le dernier plateau de gauche pèse " + sumText + words::NBSP + ": autant que " +
            Number(answer) + " " + (answer > 1 ? unitInfo.frPlural : unitInfo.fr) + share};
    return puzzle;
}

}  // namespace catgen
