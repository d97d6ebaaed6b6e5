/*
 * Draws a tile as SVG and puts the same tile into English and French words. Attribute values are
 * used directly as indexes into the tables here, without range checks, so the ranges in Info, the
 * drawing tables and the word tables have to change together. Positions and widths are fractions
 * of the square's side, scaled only when drawn, so DrawTile works at any origin and size; Picture
 * uses it to fill a whole card.
 */
#include "Tile.h"

#include <algorithm>
#include <vector>

namespace iqgen {
namespace {

// Indexed by shade, in the same order as EN_SHADES and FR_SHADES. BuildTests stops the program if
// any two of these come closer than its limit, so a new colour can keep the generator from
// running.
const Rgb FILLS[3] = {Rgb::Hex(0xFFFFFF), Rgb::Hex(0x90A4AE), Rgb::Hex(0x37474F)};
const Rgb LINE_INK = Rgb::Hex(0x455A64);
const Rgb MARK_INK = Rgb::Hex(0x3949AB);

// Radius of one shape, as a fraction of the square's side, by size: even a small square is
// 40 units across on a card.
constexpr double RADII[3] = {0.2, 0.28, 0.38};
// The radius for every tile with several shapes or a shape in a corner. Neighbouring corners are
// 0.44 apart, so two radii of 0.2 leave a gap of 0.04, while two of 0.28 would overlap.
constexpr double SMALL = RADII[0];
// Clockwise from the top left, as y grows downwards; EN_CORNERS and FR_CORNERS follow the same
// order.
const Pt CORNERS[4] = {{0.28, 0.28}, {0.72, 0.28}, {0.72, 0.72}, {0.28, 0.72}};

// Centres of the shapes of a tile, in fractions of the square's side.
std::vector<Pt> Centres(const Tile& tile) {
    switch (tile[Attr::Count]) {
        case 1:
            // Place moves only a single shape; -1 means the middle. With two to four shapes the
            // layout is fixed by the count.
            if (tile[Attr::Place] >= 0) return {CORNERS[tile[Attr::Place]]};
            return {{0.5, 0.5}};
        case 2:
            return {{0.27, 0.5}, {0.73, 0.5}};
        case 3:
            return {{0.5, 0.29}, {0.28, 0.71}, {0.72, 0.71}};
        case 4:
            return {CORNERS[0], CORNERS[1], CORNERS[2], CORNERS[3]};
        // A count of 0 ends up here and leaves a tile with nothing but its lines.
        default:
            return {};
    }
}

void DrawLines(Svg& svg, unsigned mask, Pt o, double side) {
    const double a = 0.1, b = 0.9, c = 0.31;
    // Bit i of the mask draws row i: bits 0 to 3 are the top, right, bottom and left sides, and
    // bits 4 to 7 are short strokes from the corners towards the middle, clockwise from the top
    // left. A mask of 17 (1 + 16) draws the top side and the top left stroke.
    const Pt ends[LINE_COUNT][2] = {
        {{a, a}, {b, a}}, {{b, a}, {b, b}},     {{b, b}, {a, b}},         {{a, b}, {a, a}},
        {{a, a}, {c, c}}, {{b, a}, {1 - c, c}}, {{b, b}, {1 - c, 1 - c}}, {{a, b}, {c, 1 - c}}};
    const Stroke stroke{LINE_INK, side * 0.045};
    for (int i = 0; i < LINE_COUNT; ++i)
        if (mask & (1u << i))
            svg.Line({o.x + ends[i][0].x * side, o.y + ends[i][0].y * side},
                     {o.x + ends[i][1].x * side, o.y + ends[i][1].y * side}, stroke);
}

const char* const EN_NUMBERS[] = {"no", "a", "two", "three", "four"};
const char* const FR_NUMBERS[] = {"aucun", "un", "deux", "trois", "quatre"};
const char* const EN_SHADES[] = {"white", "grey", "black"};
const char* const FR_SHADES[3][4] = {{"blanc", "blanche", "blancs", "blanches"},
                                     {"gris", "grise", "gris", "grises"},
                                     {"noir", "noire", "noirs", "noires"}};
const char* const EN_SIZES[] = {"small", "medium-sized", "large"};
// One entry per 45 degrees clockwise from up, to agree with the angle DrawTile uses: turn 3 is 135
// degrees, "down and to the right".
const char* const EN_DIRECTIONS[] = {
    "up",   "up and to the right",  "right", "down and to the right",
    "down", "down and to the left", "left",  "up and to the left"};
const char* const FR_DIRECTIONS[] = {
    "vers le haut", "vers le haut à droite", "vers la droite", "vers le bas à droite",
    "vers le bas",  "vers le bas à gauche",  "vers la gauche", "vers le haut à gauche"};
const char* const EN_CORNERS[] = {"top left", "top right", "bottom right", "bottom left"};
const char* const FR_CORNERS[] = {"en haut à gauche", "en haut à droite", "en bas à droite",
                                  "en bas à gauche"};

}  // namespace

const Rgb& ShadeFill(int shade) {
    return FILLS[shade];
}

double LeastShadeDistance() {
    // Starts above any real distance, then takes the smallest over the pairs 0-1, 0-2 and 1-2.
    double least = 1e9;
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) least = std::min(least, FILLS[a].WorstDeltaE(FILLS[b]));
    return least;
}

const char* DirectionEn(int turn) {
    return EN_DIRECTIONS[turn];
}

const char* DirectionFr(int turn) {
    return FR_DIRECTIONS[turn];
}

const AttrInfo& Info(Attr attr) {
    // Rows are found by the number of the Attr, so they must keep the order of that enum. Place
    // starts at -1 for "no corner", and the upper end for lines is the mask with every line set.
    static const AttrInfo infos[ATTR_COUNT] = {{"shape", 0, 7, 0},
                                               {"count", 0, 4, 0},
                                               {"size", 0, 2, 0},
                                               {"shade", 0, 2, 0},
                                               {"turn", 0, 7, 8},
                                               {"place", -1, 3, 4},
                                               {"lines", 0, (1 << LINE_COUNT) - 1, 0}};
    return infos[static_cast<int>(attr)];
}

const std::vector<Shape>& TileShapes() {
    // The position in this list is the value of Attr::Shape, so reordering it changes what
    // existing values draw. The arrow's position must equal ARROW, which the descriptions compare
    // with.
    static const std::vector<Shape> shapes = {Shape::Circle,  Shape::Square,  Shape::Triangle,
                                              Shape::Diamond, Shape::Hexagon, Shape::Star,
                                              Shape::Cross,   Shape::Arrow};
    return shapes;
}

void DrawTile(Svg& svg, const Tile& tile, Pt o, double side) {
    // Lines go first because SVG paints in order, and the filled shapes must cover them where they
    // meet.
    DrawLines(svg, static_cast<unsigned>(tile[Attr::Lines]), o, side);
    // Size shows only on a lone shape in the middle; DescribeEn and DescribeFr use the same test,
    // so the words mention a size just where it can be seen.
    const bool alone = tile[Attr::Count] == 1 && tile[Attr::Place] < 0;
    const double radius = (alone ? RADII[tile[Attr::Size]] : SMALL) * side;
    const Shape shape = TileShapes()[static_cast<std::size_t>(tile[Attr::Shape])];
    const Rgb& fill = FILLS[tile[Attr::Shade]];
    const Stroke edge{ink::DARK, side * 0.025};
    for (const Pt& c : Centres(tile)) {
        const Pt centre{o.x + c.x * side, o.y + c.y * side};
        // Turn has no effect on a circle, whose radius is also slightly smaller than the one other
        // shapes get.
        if (shape == Shape::Circle)
            svg.Circle(centre, radius * 0.92, fill, edge);
        else
            svg.Path(ShapePath(shape, centre, radius, 45.0 * tile[Attr::Turn]), fill, edge);
    }
}

Svg Picture(const Tile& tile) {
    Svg svg = Svg::Card();
    DrawTile(svg, tile, {0, 0}, Svg::SIZE);
    return svg;
}

// The first curve runs from the left over the top to the right, the second comes back to the
// middle and down as the stem. The stem ends 0.14 h below `c` and the dot begins at 0.275 h, which
// keeps them apart. Everything scales with `h`: at 80 the stroke is 10.4 wide.
void DrawQuestionMark(Svg& svg, Pt c, double h) {
    const Stroke stroke{MARK_INK, h * 0.13};
    svg.OutlinePath("M" + Num(c.x - 0.24 * h) + " " + Num(c.y - 0.22 * h) + "C" +
                        Num(c.x - 0.24 * h) + " " + Num(c.y - 0.56 * h) + " " +
                        Num(c.x + 0.27 * h) + " " + Num(c.y - 0.56 * h) + " " +
                        Num(c.x + 0.26 * h) + " " + Num(c.y - 0.24 * h) + "C" +
                        Num(c.x + 0.25 * h) + " " + Num(c.y - 0.04 * h) + " " + Num(c.x) + " " +
                        Num(c.y - 0.04 * h) + " " + Num(c.x) + " " + Num(c.y + 0.14 * h),
                    stroke);
    svg.Circle({c.x, c.y + 0.36 * h}, h * 0.085, MARK_INK);
}

Svg QuestionCard() {
    Svg svg;
    // The inset of 3 keeps the border inside the picture, since half of its width falls outside
    // the rectangle.
    svg.Rect(3, 3, Svg::SIZE - 6, Svg::SIZE - 6, 16, Rgb::Hex(0xE8EAF6), {MARK_INK, 3});
    DrawQuestionMark(svg, {64, 64}, 80);
    return svg;
}

std::string DescribeEn(const Tile& tile) {
    const int count = tile[Attr::Count];
    const ShapeInfo& shape = Info(TileShapes()[static_cast<std::size_t>(tile[Attr::Shape])]);
    const bool alone = count == 1 && tile[Attr::Place] < 0;
    // The article depends on the word after it, so the text is built without one first and the
    // article or number is put in front below. Count 1, size 2 and shade 1 in the middle give "a
    // large grey" and the shape's name.
    std::string text = alone ? std::string(EN_SIZES[tile[Attr::Size]]) + " " : "";
    text +=
        std::string(EN_SHADES[tile[Attr::Shade]]) + " " + (count == 1 ? shape.en : shape.enPlural);
    const char first = text[0];
    const bool vowel = first == 'a' || first == 'e' || first == 'i' || first == 'o' || first == 'u';
    text = (count == 1 ? (vowel ? std::string("an") : std::string("a")) : EN_NUMBERS[count]) +
           std::string(" ") + text;
    if (tile[Attr::Shape] == ARROW)
        text += " pointing " + std::string(DirectionEn(tile[Attr::Turn]));
    if (tile[Attr::Place] >= 0)
        text += " in the " + std::string(EN_CORNERS[tile[Attr::Place]]) + " corner";
    return text;
}

std::string DescribeFr(const Tile& tile) {
    const int count = tile[Attr::Count];
    const ShapeInfo& shape = Info(TileShapes()[static_cast<std::size_t>(tile[Attr::Shape])]);
    const bool feminine = shape.frFeminine, plural = count > 1;
    // Index into the four-form tables: masculine, feminine, masculine plural, feminine plural. A
    // feminine shape with count 3 gives 2 + 1 = 3, so shade 0 reads "blanches".
    const int form = (plural ? 2 : 0) + (feminine ? 1 : 0);
    const bool alone = count == 1 && tile[Attr::Place] < 0;
    std::string text = count == 1 ? (feminine ? "une" : "un") : FR_NUMBERS[count];
    const int size = tile[Attr::Size];
    // "Petit" and "grand" stand before the noun, but the medium size is a phrase that follows the
    // colour, so it is added further down.
    if (alone && size != 1) {
        static const char* const SMALLS[4] = {"petit", "petite", "petits", "petites"};
        static const char* const LARGES[4] = {"grand", "grande", "grands", "grandes"};
        text += std::string(" ") + (size == 0 ? SMALLS : LARGES)[form];
    }
    text += std::string(" ") + (plural ? shape.frPlural : shape.fr);
    text += std::string(" ") + FR_SHADES[tile[Attr::Shade]][form];
    if (alone && size == 1) text += " de taille moyenne";
    if (tile[Attr::Shape] == ARROW)
        text += " pointant " + std::string(DirectionFr(tile[Attr::Turn]));
    if (tile[Attr::Place] >= 0)
        text += " dans le coin " + std::string(FR_CORNERS[tile[Attr::Place]]);
    return text;
}

}  // namespace iqgen
