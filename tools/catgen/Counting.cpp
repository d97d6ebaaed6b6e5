/*
 * Draws a puzzle in which the player counts the copies of a model shape, taking the picture, the
 * answers and the explanation from the same draw. Draw picks the model, starts a list with as many
 * copies of it as the answer says, then pads the list with decoys that can never equal the model.
 * Scene spreads the shuffled list over a grid sized by FieldGrid, with the model in the band
 * above. Draw gives nothing when WrongNumbers finds no set of wrong answers.
 */
#include "Counting.h"

#include <algorithm>
#include <string>

#include "Icons.h"
#include "Kit.h"
#include "Theme.h"
#include "Words.h"
#include "WrongNumbers.h"

namespace catgen {
namespace {

struct LevelPlan {
    int minTargets, maxTargets, minItems, maxItems;
    bool sameColour, sameShape, lookAlike;  // kinds of decoys allowed
};

// One row per level, 0 to 9. In each row maxTargets + 2 stays within maxItems, and no maxItems
// passes 24, the number of places in the largest grid; a changed row has to keep both.
const LevelPlan PLANS[] = {
    {2, 5, 5, 7, false, false, false}, {3, 6, 6, 9, false, false, false},
    {3, 7, 8, 11, true, false, false}, {3, 7, 9, 12, false, true, false},
    {4, 8, 10, 14, true, true, false}, {5, 9, 12, 16, true, true, false},
    {5, 9, 13, 18, true, true, true},  {6, 10, 15, 20, true, true, true},
    {7, 11, 16, 22, true, true, true}, {8, 12, 18, 24, true, true, true},
};

const std::vector<Shape> SHAPES = {Shape::Circle, Shape::Square,   Shape::Triangle, Shape::Star,
                                   Shape::Heart,  Shape::Pentagon, Shape::Hexagon,  Shape::Cross};

// The shape most easily taken for `shape`, if any.
std::optional<Shape> LookAlike(Shape shape) {
    // The pairing is not mutual: a circle leads to the hexagon, but the hexagon leads to the
    // pentagon. Square, triangle, heart and cross have no partner here.
    switch (shape) {
        case Shape::Pentagon:
            return Shape::Hexagon;
        case Shape::Hexagon:
            return Shape::Pentagon;
        case Shape::Circle:
            return Shape::Hexagon;
        case Shape::Star:
            return Shape::Cross;
        default:
            return std::nullopt;
    }
}

struct Grid {
    int columns, rows;
    double radius;
};

// The counted picture takes most of the question area, so that its smallest shapes are still
// MIN_SHAPE_SIDE canvas units across on the smallest screen.
constexpr int FIELD_CELL = 460;
constexpr double MIN_SHAPE_SIDE = 40;
constexpr double SMALLEST_RADIUS = 8;
// A shape of radius 8 is 16 picture units across, scaled by FIELD_CELL / Svg::SIZE to canvas
// units. Lowering the radius or the cell too far stops the build.
static_assert(2 * SMALLEST_RADIUS * FIELD_CELL / Svg::SIZE >= MIN_SHAPE_SIDE);

// Takes the smallest grid with a place for each item: 13 items go to 5 × 4 with radius 9.5. The
// last case takes whatever is left, so callers must stay at or below 24.
Grid FieldGrid(int items) {
    if (items <= 8) return {4, 2, 12};
    if (items <= 12) return {4, 3, 11};
    if (items <= 20) return {5, 4, 9.5};
    return {6, 4, SMALLEST_RADIUS};
}

Svg Scene(const Glyph& model, const std::vector<Glyph>& field, Rng& rng) {
    Svg svg = Svg::Card();
    svg.Rect(12, 9, 104, 26, 9, Rgb::Hex(0xECEFF1));
    Draw(svg, model, {64, 22}, 10);
    svg.Line({14, 41}, {114, 41}, {ink::SOFT, 2});

    const Grid grid = FieldGrid(static_cast<int>(field.size()));
    // Distinct slots keep two shapes out of the same cell.
    std::vector<int> slots =
        rng.Distinct(static_cast<int>(field.size()), 0, grid.columns * grid.rows - 1);
    const double left = 8, top = 44, width = 112, height = 78;
    const double cellW = width / grid.columns, cellH = height / grid.rows;
    // Half a cell less the radius and a margin of 1 is how far a shape may shift without leaving
    // its cell. Rows of the 6 × 4 grid are 19.5 high, so 9.75 - 8 - 1 leaves 0.75; in the 5 × 4
    // grid 9.75 - 9.5 - 1 is negative, and the shapes stay on the middle of their row.
    const double jitterX = std::max(0.0, cellW / 2 - grid.radius - 1),
                 jitterY = std::max(0.0, cellH / 2 - grid.radius - 1);
    for (std::size_t i = 0; i < field.size(); ++i) {
        const int column = slots[i] % grid.columns, row = slots[i] / grid.columns;
        const Pt centre{left + cellW * (column + 0.5) + rng.Real(-jitterX, jitterX),
                        top + cellH * (row + 0.5) + rng.Real(-jitterY, jitterY)};
        Draw(svg, field[i], centre, grid.radius);
    }
    return svg;
}

}  // namespace

TestStyle Counting::Style() const {
    return {"test_counting",  Rgb::Hex(0x33691E), 210,       3,
            theme::Numbers(), icons::Counting(),  FIELD_CELL};
}

std::optional<Puzzle> Counting::Draw(int level, Rng& rng) const {
    // Levels above 9 reuse the last row; the level must not be negative.
    const LevelPlan& plan = PLANS[std::min(level, 9)];
    const std::vector<NamedColour>& colours = DistinctColours();
    const NamedColour& colour = rng.Pick(colours);
    const Shape shape = rng.Pick(SHAPES);
    const Glyph model{shape, colour.rgb};

    const int targets = rng.Int(plan.minTargets, plan.maxTargets);
    // Guarantees two decoys or more: 5 targets with a draw of 5 items become 7 items.
    const int items = std::max(targets + 2, rng.Int(plan.minItems, plan.maxItems));
    std::vector<Glyph> field(static_cast<std::size_t>(targets), model);
    bool sameColour = false, sameShape = false;
    while (static_cast<int>(field.size()) < items) {
        Glyph decoy{rng.Pick(SHAPES), rng.Pick(colours).rgb};
        // Rolls 0 to 2 each try one kind of decoy. A roll of 3, or a kind that the plan or the
        // shape rules out, leaves the random glyph as it is.
        const int kind = rng.Int(0, 3);
        if (kind == 0 && plan.sameColour) decoy.colour = colour.rgb;
        if (kind == 1 && plan.sameShape) decoy.shape = shape;
        if (kind == 2 && plan.lookAlike && LookAlike(shape))
            decoy = {*LookAlike(shape), colour.rgb};
        // A random glyph can share the model's colour or shape by chance, so the plan's limits are
        // tested on the finished decoy.
        if (!plan.sameColour && decoy.colour == colour.rgb) continue;
        if (!plan.sameShape && decoy.shape == shape) continue;
        // Keeps the answer exact: one more copy of the model would make the count wrong.
        if (decoy == model) continue;
        // Notes what really went into the picture, not what the plan allows, so the explanation
        // warns only of decoys the player can see.
        sameColour |= decoy.colour == colour.rgb;
        sameShape |= decoy.shape == shape;
        field.push_back(decoy);
    }
    rng.Shuffle(field);

    const int wrongCount = level < 5 ? 2 : 5;
    std::vector<long long> near;
    for (int d = -5; d <= 5; ++d) near.push_back(targets + d);
    const auto wrong = WrongNumbers(targets, near, {targets}, wrongCount, 1, 99, rng);
    if (!wrong) return std::nullopt;

    Puzzle puzzle;
    puzzle.items.push_back(Cell::Image(Scene(model, field, rng)));
    puzzle.answer = Cell::Text(std::to_string(targets));
    for (long long value : *wrong) puzzle.wrong.push_back(Cell::Text(std::to_string(value)));

    const ShapeInfo& info = Info(shape);
    // The plural forms always fit, as no plan has fewer than two targets.
    const std::string countEn = std::to_string(targets) + " " + colour.en + " " + info.enPlural;
    const std::string countFr =
        std::to_string(targets) + " " + info.frPlural + " " + colour.Fr(info.frFeminine, true);
    std::vector<std::string> decoysEn, decoysFr;
    if (sameColour) {
        decoysEn.push_back(std::string("the other ") + colour.en + " shapes");
        decoysFr.push_back(std::string("les autres formes ") + colour.Fr(true, true));
    }
    if (sameShape) {
        decoysEn.push_back(std::string("the ") + info.enPlural + " of other colours");
        decoysFr.push_back(std::string("les ") + info.frPlural + " d'autres couleurs");
    }
    const std::string warnEn = decoysEn.empty()
                                   ? "The other shapes do not count."
                                   : "Careful: " + words::JoinEn(decoysEn) + " do not count.";
    const std::string warnFr = decoysFr.empty() ? "Les autres formes ne comptent pas."
                                                : "Attention" + words::NBSP + ": " +
                                                      words::JoinFr(decoysFr) + " ne comptent pas.";
    puzzle.explanation = {"There are " + countEn + " like the one at the top. " + warnEn +
                              " Counting line by line makes sure none is missed.",
                          "Il y a " + countFr +
                              (info.frFeminine ? " comme celle" : " comme celui") + " du haut. " +
                              warnFr + " Compter ligne par ligne évite d'en oublier."};
    return puzzle;
}

}  // namespace catgen
