/*
 * Draws a bell curve with mean 100 and standard deviation 15 as SVG text, with three marked
 * scores. Scores are mapped to picture units by X and Y, which the areas, the outline and the
 * marks share, so they line up. The layers are added from back to front: card, areas, outline,
 * baseline, then marks and numbers.
 */
#include "Curve.h"

#include <cmath>
#include <vector>

#include "Kit.h"

namespace iqgen {
namespace {

// y grows downwards, so the top of the bell is at 170 - 150 = 20.
constexpr double BASE = 170, PEAK = 150;  // baseline and height of the bell, in picture units

// Scores 40 to 160 span the whole width, which puts 100 in the middle.
double X(double iq) {
    return (iq - 40) / 120 * CURVE_WIDTH;
}

// At 115, z is 1 and exp(-0.5) is about 0.607, so the curve stands about 91 above the baseline, at
// y 79.
double Y(double iq) {
    const double z = (iq - 100) / 15;
    return BASE - PEAK * std::exp(-z * z / 2);
}

// Starts and ends on the baseline so that the polygon closes along it. The curve is sampled at
// every whole step from `from`, so the range should be a whole number long for the last sample to
// fall on `to`.
std::vector<Pt> Area(double from, double to) {
    std::vector<Pt> points{{X(from), BASE}};
    for (double iq = from; iq <= to + 1e-9; iq += 1) points.push_back({X(iq), Y(iq)});
    points.push_back({X(to), BASE});
    return points;
}

// Digits drawn as strokes on seven segments, so the picture needs no font.
void Digit(Svg& svg, char digit, Pt origin, double w, double h, Stroke stroke) {
    // Segments: top, top right, bottom right, bottom, bottom left, top left, middle.
    static const char* const LIT[10] = {"abcdef", "bc",     "abged", "abgcd",   "fgbc",
                                        "afgcd",  "afgedc", "abc",   "abcdefg", "abcdfg"};
    const Pt tl{origin.x, origin.y}, tr{origin.x + w, origin.y}, ml{origin.x, origin.y + h / 2},
        mr{origin.x + w, origin.y + h / 2}, bl{origin.x, origin.y + h},
        br{origin.x + w, origin.y + h};
    // Only '0' to '9' have an entry in the table, so a minus sign must not get here. The default
    // case is the middle segment, 'g'.
    for (const char* s = LIT[digit - '0']; *s; ++s) switch (*s) {
            case 'a':
                svg.Line(tl, tr, stroke);
                break;
            case 'b':
                svg.Line(tr, mr, stroke);
                break;
            case 'c':
                svg.Line(mr, br, stroke);
                break;
            case 'd':
                svg.Line(bl, br, stroke);
                break;
            case 'e':
                svg.Line(ml, bl, stroke);
                break;
            case 'f':
                svg.Line(tl, ml, stroke);
                break;
            default:
                svg.Line(ml, mr, stroke);
                break;
        }
}

// The gap after the last digit is taken off before centring: "100" is 3 * 20 - 7 = 53 wide and
// starts 26.5 left of the centre.
void Number(Svg& svg, int value, double centreX, double top) {
    const std::string text = std::to_string(value);
    const double w = 13, h = 24, gap = 7;
    const double width = static_cast<double>(text.size()) * (w + gap) - gap;
    for (std::size_t i = 0; i < text.size(); ++i)
        Digit(svg, text[i], {centreX - width / 2 + static_cast<double>(i) * (w + gap), top}, w, h,
              {ink::DARK, 3.5});
}

}  // namespace

std::string CurvePicture() {
    // On its own white card, so that it reads on any background.
    Svg svg;
    svg.Rect(0, 0, CURVE_WIDTH, CURVE_HEIGHT, 18, ink::CARD);
    svg.Polygon(Area(40, 160), Rgb::Hex(0xC5CAE9));
    // Painted over the wide area, marking the scores within one standard deviation of the mean.
    svg.Polygon(Area(85, 115), Rgb::Hex(0x9FA8DA));
    // Built apart from Area, whose points on the baseline would put a stroke along the bottom as
    // well.
    std::vector<Pt> outline;
    for (double iq = 40; iq <= 160; iq += 1) outline.push_back({X(iq), Y(iq)});
    std::string d = "M" + Num(outline[0].x) + " " + Num(outline[0].y);
    for (std::size_t i = 1; i < outline.size(); ++i)
        d += "L" + Num(outline[i].x) + " " + Num(outline[i].y);
    svg.OutlinePath(d, {Rgb::Hex(0x3949AB), 4});
    // Kept 2 units in from both sides, as the round caps reach 1.5 past the ends.
    svg.Line({2, BASE}, {CURVE_WIDTH - 2, BASE}, {ink::DARK, 3});
    for (int iq : {70, 100, 130}) {
        // Each mark runs from 6 above the curve to 8 below the baseline, which leaves 10 units
        // before the top of its number.
        svg.Line({X(iq), Y(iq) - 6}, {X(iq), BASE + 8}, {ink::DARK, 2.5}, true);
        Number(svg, iq, X(iq), BASE + 18);
    }
    return svg.Text(CURVE_WIDTH, CURVE_HEIGHT);
}

}  // namespace iqgen
