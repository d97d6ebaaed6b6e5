/*
 * Builds the icons as vector pictures on one shared canvas layout. Disc starts a drawing with a
 * coloured disc and its shadow, the icon's function paints its pictogram over it in white and
 * amber, and Done turns the result into a Picture. Later shapes cover earlier ones, so the order
 * of the calls matters wherever shapes overlap. The functions share no changing state and can be
 * called in any order.
 */
#include "Icons.h"

#include "Kit.h"

namespace catgen::icons {
namespace {

const Rgb WHITE = Rgb::Hex(0xFFFFFF);
const Rgb AMBER = Rgb::Hex(0xFFC107);

// Takes each channel to four fifths, so 255 becomes 204. The product is computed as an int, which
// is why v * 4 does not wrap at 255.
Rgb Darker(const Rgb& c) {
    auto d = [](std::uint8_t v) { return static_cast<std::uint8_t>(v * 4 / 5); };
    return {d(c.r), d(c.g), d(c.b)};
}

// Both circles have radius 56, the darker one 6 units lower, so only a crescent shows below the
// face. Pictograms centre on the face, around (64, 60), not on the middle of the two circles.
Svg Disc(std::uint32_t colour) {
    Svg svg;
    const Rgb c = Rgb::Hex(colour);
    svg.Circle({64, 66}, 56, Darker(c));
    svg.Circle({64, 60}, 56, c);
    return svg;
}

Stroke Pen(double width = 8) {
    return {WHITE, width};
}

Picture Done(const Svg& svg) {
    return {svg.Text(), {}};
}

// A question mark drawn with strokes, about 20 wide and 30 high, centred on `c`.
void QuestionMark(Svg& svg, Pt c, const Rgb& colour) {
    // The first curve arches from the left end over to the right, the second comes back to the
    // middle and down as the stem. For a centre of (86, 78) the stroke starts at (78, 70) and ends
    // at (86, 83), with the dot at (86, 91).
    svg.OutlinePath("M" + Num(c.x - 8) + " " + Num(c.y - 8) + "C" + Num(c.x - 8) + " " +
                        Num(c.y - 18) + " " + Num(c.x + 9) + " " + Num(c.y - 18) + " " +
                        Num(c.x + 9) + " " + Num(c.y - 8) + "C" + Num(c.x + 9) + " " +
                        Num(c.y - 1) + " " + Num(c.x) + " " + Num(c.y - 1) + " " + Num(c.x) + " " +
                        Num(c.y + 5),
                    {colour, 5});
    svg.Circle({c.x, c.y + 13}, 3.2, colour);
}

// Draws one sign on its own new disc; `size` is half the length of a bar. A character other than +
// - x / leaves the disc bare.
Svg Sign(std::uint32_t colour, char sign, Pt c, double size, double width) {
    Svg svg = Disc(colour);
    const Stroke pen = Pen(width);
    if (sign == '+' || sign == '-') svg.Line({c.x - size, c.y}, {c.x + size, c.y}, pen);
    if (sign == '+') svg.Line({c.x, c.y - size}, {c.x, c.y + size}, pen);
    if (sign == 'x') {
        // The arms run diagonally, so they are shortened: size 30 gives d = 22.5, an arm of about
        // 31.8 from the centre.
        const double d = size * 0.75;
        svg.Line({c.x - d, c.y - d}, {c.x + d, c.y + d}, pen)
            .Line({c.x + d, c.y - d}, {c.x - d, c.y + d}, pen);
    }
    if (sign == '/') {
        svg.Line({c.x - size, c.y}, {c.x + size, c.y}, pen);
        // For size 26 and width 10 the dots sit 16.12 from the bar with radius 7.5, which leaves a
        // gap of about 3.6 between dot and bar.
        svg.Circle({c.x, c.y - size * 0.62}, width * 0.75, WHITE)
            .Circle({c.x, c.y + size * 0.62}, width * 0.75, WHITE);
    }
    return svg;
}

}  // namespace

Picture OddOneOut() {
    Svg svg = Disc(0x3F51B5);
    svg.Circle({44, 42}, 13, WHITE).Circle({84, 42}, 13, WHITE).Circle({44, 80}, 13, WHITE);
    svg.Rect(72, 68, 24, 24, 4, AMBER);
    return Done(svg);
}

Picture NumberSequences() {
    Svg svg = Disc(0x5C6BC0);
    // The bars share a base line at 88 and grow by 14 each time: 18, 32, 46.
    svg.Rect(28, 70, 14, 18, 4, WHITE)
        .Rect(47, 56, 14, 32, 4, WHITE)
        .Rect(66, 42, 14, 46, 4, WHITE);
    // The missing fourth bar is hollow: its fill repeats the disc colour, so the two must change
    // together. It is a little smaller than a solid bar because half of the 3.5 outline falls
    // outside the rectangle.
    svg.Rect(86, 28, 12, 58, 4, Rgb::Hex(0x5C6BC0), {WHITE, 3.5});
    return Done(svg);
}

Picture LetterSequences() {
    Svg svg = Disc(0x7E57C2);
    const Stroke pen = Pen(7);
    // The letters are stroked paths rather than text, so the icon does not depend on a font.
    svg.OutlinePath("M24 86L35 38L46 86M28 70H42", pen);
    svg.OutlinePath("M55 38V86H65C77 86 77 62 65 62H55M55 62H63C73 62 73 38 63 38H55", pen);
    svg.OutlinePath("M103 46C97 36 82 35 82 50V74C82 89 97 88 103 78", pen);
    return Done(svg);
}

Picture Analogies() {
    Svg svg = Disc(0x9575CD);
    const Stroke pen = Pen(5);
    // The top row shows a circle doubling its radius from 7 to 14; the lower row starts the same
    // way with a small square and leaves the result as a question.
    svg.Circle({36, 44}, 7, WHITE)
        .Line({50, 44}, {66, 44}, pen)
        .OutlinePath("M61 38L67 44L61 50", pen)
        .Circle({86, 44}, 14, WHITE);
    svg.Rect(29, 73, 14, 14, 3, WHITE)
        .Line({50, 80}, {66, 80}, pen)
        .OutlinePath("M61 74L67 80L61 86", pen);
    QuestionMark(svg, {86, 78}, AMBER);
    return Done(svg);
}

Picture NumberGrids() {
    Svg svg = Disc(0x26A69A);
    // A pitch of 22 with cells of 18 leaves gaps of 4, and the grid spans 33 to 95, centred on 64.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            svg.Rect(33 + 22 * c, 29 + 22 * r, 18, 18, 4, r == 1 && c == 2 ? AMBER : WHITE);
    return Done(svg);
}

Picture SymbolEquations() {
    Svg svg = Disc(0x66BB6A);
    const Stroke pen = Pen(6);
    svg.Circle({36, 46}, 12, AMBER).Line({56, 46}, {72, 46}, pen).Line({64, 38}, {64, 54}, pen);
    Draw(svg, {Shape::Triangle, WHITE}, {92, 47}, 13);
    svg.Line({40, 76}, {88, 76}, pen).Line({40, 90}, {88, 90}, pen);
    return Done(svg);
}

Picture Counting() {
    Svg svg = Disc(0x9CCC65);
    const Stroke pen = Pen(7);
    // Writing 40.0 keeps the sum a double; an int variable inside the braces would be a narrowing
    // conversion and would not compile. The amber stroke across the four bars completes a tally of
    // five.
    for (int i = 0; i < 4; ++i) svg.Line({40.0 + 15 * i, 36}, {40.0 + 15 * i, 84}, pen);
    svg.Line({30, 78}, {98, 42}, {AMBER, 7});
    return Done(svg);
}

Picture BalanceScales() {
    Svg svg = Disc(0x5C6BC0);
    const Stroke pen = Pen(6);
    svg.Line({64, 34}, {64, 92}, pen).Line({32, 44}, {96, 44}, pen).Line({46, 94}, {82, 94}, pen);
    svg.Polygon({{20, 70}, {44, 70}, {32, 48}}, WHITE)
        .Polygon({{84, 70}, {108, 70}, {96, 48}}, AMBER);
    return Done(svg);
}

Picture PaperFolding() {
    Svg svg = Disc(0xFFB300);
    svg.Polygon({{36, 36}, {92, 36}, {36, 92}}, WHITE);
    svg.Line({92, 36}, {36, 92}, Pen(4), true);
    // The hole is a dot in the disc's own colour, so it has to follow any change to the disc.
    svg.Circle({52, 52}, 7, Rgb::Hex(0xFFB300));
    return Done(svg);
}

Picture NumberPyramids() {
    Svg svg = Disc(0x8D6E63);
    // Row `row` has row + 1 blocks at a pitch of 26 and starts 13 further left than the row above,
    // so each block sits over the joint of two below. The bottom row starts at 64 - 39 + 1 = 26.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i <= row; ++i)
            svg.Rect(64 - 13.0 * (row + 1) + 26.0 * i + 1, 36 + 19.0 * row, 24, 16, 3,
                     row == 0 ? AMBER : WHITE);
    return Done(svg);
}

Picture MatchingShapes() {
    Svg svg = Disc(0xEC407A);
    for (double x : {40.0, 88.0}) {
        svg.Circle({x, 44}, 11, WHITE);
        svg.Rect(x - 11, 64, 22, 22, 4, AMBER);
    }
    const Stroke pen = Pen(5);
    svg.Line({57, 56}, {71, 56}, pen).Line({57, 68}, {71, 68}, pen);
    return Done(svg);
}

Picture Rotations() {
    Svg svg = Disc(0xAB47BC);
    svg.Rect(49, 45, 14, 14, 3, WHITE)
        .Rect(49, 61, 14, 14, 3, WHITE)
        .Rect(65, 61, 14, 14, 3, AMBER);
    const Stroke pen = Pen(6);
    // The arc runs clockwise from the top of a circle of radius 36 around (64, 60) to its left
    // side, three quarters of a turn. It ends moving upwards, so the arrowhead points up.
    svg.OutlinePath("M64 24A36 36 0 1 1 28 60", pen).OutlinePath("M20 66L28 56L36 66", pen);
    return Done(svg);
}

Picture Shades() {
    Svg svg = Disc(0xF06292);
    svg.Rect(34, 30, 26, 26, 5, WHITE)
        .Rect(68, 30, 26, 26, 5, WHITE)
        .Rect(34, 64, 26, 26, 5, WHITE);
    svg.Rect(68, 64, 26, 26, 5, Rgb::Hex(0xF8BBD0));
    return Done(svg);
}

Picture MirrorImages() {
    Svg svg = Disc(0x7E57C2);
    // The right triangle is the left one reflected in x = 64: each x becomes 128 - x, so 28 gives
    // 100 and 54 gives 74.
    svg.Polygon({{28, 36}, {54, 60}, {28, 84}}, WHITE)
        .Polygon({{100, 36}, {74, 60}, {100, 84}}, AMBER);
    svg.Line({64, 26}, {64, 94}, Pen(4), true);
    return Done(svg);
}

Picture Addition() {
    return Done(Sign(0xFFA726, '+', {64, 60}, 26, 12));
}
Picture Subtraction() {
    return Done(Sign(0xFF7043, '-', {64, 60}, 26, 12));
}
Picture Multiplication() {
    return Done(Sign(0xFFCA28, 'x', {64, 60}, 30, 12));
}
Picture Division() {
    return Done(Sign(0x8D6E63, '/', {64, 60}, 26, 10));
}

Picture MixedOperations() {
    Svg svg = Disc(0x26C6DA);
    const Stroke pen = Pen(7);
    // The four signs are drawn by hand because Sign makes a whole picture with its own disc and
    // cannot add to this one.
    svg.Line({30, 44}, {54, 44}, pen).Line({42, 32}, {42, 56}, pen);
    svg.Line({74, 44}, {98, 44}, pen);
    svg.Line({33, 67}, {51, 85}, pen).Line({51, 67}, {33, 85}, pen);
    svg.Line({74, 76}, {98, 76}, pen).Circle({86, 66}, 4, WHITE).Circle({86, 86}, 4, WHITE);
    return Done(svg);
}

Picture WhereWereThey() {
    Svg svg = Disc(0x00897B);
    for (int i = 0; i < 9; ++i) {
        const int column = i % 3, row = i / 3;
        const double x = 32 + 22 * column, y = 28 + 22 * row;
        // Cells 1, 3 and 8 fall in three different rows and three different columns.
        const bool lit = i == 1 || i == 3 || i == 8;
        svg.Rect(x, y, 18, 18, 3, lit ? AMBER : WHITE);
    }
    return Done(svg);
}

Picture WhatChanged() {
    Svg svg = Disc(0x43A047);
    svg.Rect(22, 34, 36, 48, 6, WHITE).Rect(70, 34, 36, 48, 6, WHITE);
    svg.Circle({40, 58}, 10, Rgb::Hex(0x43A047));
    svg.Polygon({{88, 46}, {99, 68}, {77, 68}}, AMBER);
    svg.OutlinePath("M52 96Q64 104 76 96", Pen(5));
    svg.OutlinePath("M70 91L76 96L70 101", Pen(5));
    return Done(svg);
}

Picture InWhatOrder() {
    Svg svg = Disc(0x1E88E5);
    const Stroke pen = Pen(4);
    svg.Circle({32, 58}, 11, WHITE);
    svg.Rect(53, 47, 22, 22, 3, WHITE);
    svg.Polygon({{96, 46}, {108, 69}, {84, 69}}, AMBER);
    svg.OutlinePath("M44 80H50M78 80H84", pen);
    svg.Line({26, 88}, {102, 88}, pen);
    svg.OutlinePath("M96 82L102 88L96 94", pen);
    return Done(svg);
}

Picture Logic() {
    Svg svg = Disc(0x3949AB);
    // The bulb and its neck overlap in the same amber and read as one shape; the filament comes
    // last so that it lies on top.
    svg.Circle({64, 52}, 24, AMBER);
    svg.Rect(52, 72, 24, 12, 3, AMBER);
    svg.Rect(54, 86, 20, 8, 3, WHITE);
    svg.OutlinePath("M56 66L60 56L64 64L68 56L72 66", {WHITE, 4});
    return Done(svg);
}

Picture Numbers() {
    Svg svg = Disc(0x00796B);
    const Stroke pen = Pen(8);
    // The uprights lean 8 units to the left on the way down, and the lower crossbar is shifted
    // left by 2 to go with them.
    svg.Line({54, 30}, {46, 90}, pen).Line({82, 30}, {74, 90}, pen);
    svg.Line({34, 48}, {96, 48}, pen).Line({32, 72}, {94, 72}, pen);
    return Done(svg);
}

Picture Attention() {
    Svg svg = Disc(0xAD1457);
    svg.Path("M20 60C40 28 88 28 108 60C88 92 40 92 20 60Z", WHITE);
    svg.Circle({64, 60}, 17, Rgb::Hex(0x4527A0))
        .Circle({64, 60}, 7, Rgb::Hex(0x212121))
        .Circle({70, 54}, 4, WHITE);
    return Done(svg);
}

Picture Arithmetic() {
    Svg svg = Disc(0xEF6C00);
    svg.Rect(38, 26, 52, 70, 8, WHITE);
    svg.Rect(45, 33, 38, 16, 3, Rgb::Hex(0xB0BEC5));
    // Three keys of 10 at a pitch of 14 run from 45 to 83, exactly the width of the display above.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            svg.Rect(45 + 14 * c, 55 + 13 * r, 10, 9, 2,
                     r == 2 && c == 2 ? Rgb::Hex(0xEF6C00) : Rgb::Hex(0x90A4AE));
    return Done(svg);
}

Picture Memory() {
    Svg svg = Disc(0x00695C);
    // The back card goes first so that the white one covers part of it.
    svg.Rect(30, 30, 44, 56, 7, Rgb::Hex(0x80CBC4));
    svg.Rect(50, 38, 48, 60, 7, WHITE);
    QuestionMark(svg, {74, 66}, AMBER);
    return Done(svg);
}

}  // namespace catgen::icons
