/*
 * Turns shapes into SVG and supplies their words in English and French. For a drawing, the outline
 * comes in unit coordinates around the origin, is turned, scaled and moved into path data, and
 * then goes to the picture as a fill or a stroke. The circle is the exception: it has no outline
 * and is drawn as a circle element. The word table is read by the enum's number, so its rows and
 * the enum must keep the same order.
 */
#include "Glyph.h"

#include <algorithm>
#include <cmath>

namespace contentkit {
namespace {

constexpr double PI = 3.14159265358979323846;

// A shape's outline in unit coordinates (y down), as path commands with their points.
struct Segment {
    char op;  // 'M', 'L', 'C' (three points) or 'A' (end point; radius and sweep below)
    std::vector<Pt> points;
    // In unit coordinates like the points; PathText multiplies it by the drawing radius. Read only
    // for 'A'.
    double arcRadius = 0;
    // SVG's sweep flag: with y down, 1 runs clockwise on screen.
    int sweep = 1;
};

// Needs at least one point, since the first is read unchecked. The last side is not listed: the
// "Z" that PathText adds draws it.
std::vector<Segment> PolygonOutline(const std::vector<Pt>& points) {
    std::vector<Segment> path{{'M', {points[0]}}};
    for (std::size_t i = 1; i < points.size(); ++i) path.push_back({'L', {points[i]}});
    return path;
}

// With y down, a start of -90 degrees puts the first corner at the top: cos gives 0 and sin gives
// -1.
std::vector<Pt> Regular(int sides, double radius, double startDegrees) {
    std::vector<Pt> points;
    for (int i = 0; i < sides; ++i) {
        const double a = (startDegrees + 360.0 * i / sides) * PI / 180.0;
        points.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return points;
}

std::vector<Segment> Outline(Shape shape) {
    switch (shape) {
        case Shape::Square:
            return PolygonOutline({{-0.8, -0.8}, {0.8, -0.8}, {0.8, 0.8}, {-0.8, 0.8}});
        case Shape::Triangle:
            return PolygonOutline({{0, -1.0}, {0.98, 0.72}, {-0.98, 0.72}});
        case Shape::Diamond:
            return PolygonOutline({{0, -1}, {0.68, 0}, {0, 1}, {-0.68, 0}});
        case Shape::Pentagon:
            return PolygonOutline(Regular(5, 0.98, -90));
        case Shape::Hexagon:
            return PolygonOutline(Regular(6, 0.95, -90));
        // Ten corners, 36 degrees apart, alternate between tips and notches. The 0.06 shift evens
        // out the height: the top tip moves from -1.05 to -0.99 and the two lowest tips from about
        // 0.85 to 0.91.
        case Shape::Star: {
            std::vector<Pt> points;
            for (int i = 0; i < 10; ++i) {
                const double r = i % 2 == 0 ? 1.05 : 0.45;
                const double a = (-90 + 36.0 * i) * PI / 180.0;
                points.push_back({r * std::cos(a), r * std::sin(a) + 0.06});
            }
            return PolygonOutline(points);
        }
        // `w` is half an arm's thickness and `e` its reach from the centre; the twelve corners run
        // clockwise from the upper arm's top left.
        case Shape::Cross: {
            const double w = 0.3, e = 0.85;
            return PolygonOutline({{-w, -e},
                                   {w, -e},
                                   {w, -w},
                                   {e, -w},
                                   {e, w},
                                   {w, w},
                                   {w, e},
                                   {-w, e},
                                   {-w, w},
                                   {-e, w},
                                   {-e, -w},
                                   {-w, -w}});
        }
        // Starts and ends at the bottom tip, going up the left side, through the notch at (0,
        // -0.55) and down the right side.
        case Shape::Heart:
            return {{'M', {{0, 0.85}}},
                    {'C', {{-0.55, 0.45}, {-0.95, 0.1}, {-0.95, -0.3}}},
                    {'C', {{-0.95, -0.7}, {-0.6, -0.88}, {-0.35, -0.88}}},
                    {'C', {{-0.15, -0.88}, {0, -0.75}, {0, -0.55}}},
                    {'C', {{0, -0.75}, {0.15, -0.88}, {0.35, -0.88}}},
                    {'C', {{0.6, -0.88}, {0.95, -0.7}, {0.95, -0.3}}},
                    {'C', {{0.95, 0.1}, {0.55, 0.45}, {0, 0.85}}}};
        case Shape::Arrow:
            return PolygonOutline({{0, -1},
                                   {0.78, -0.15},
                                   {0.3, -0.15},
                                   {0.3, 0.95},
                                   {-0.3, 0.95},
                                   {-0.3, -0.15},
                                   {-0.78, -0.15}});
        // The arc goes from the left end over the top to the right end, and closing the path draws
        // the flat side. The ends are 1.9 apart, twice the arc radius, so it is exactly half a
        // circle, from y -0.55 down to 0.4.
        case Shape::HalfDisc: {
            Segment arc{'A', {{0.95, 0.4}}, 0.95, 1};
            return {{'M', {{-0.95, 0.4}}}, arc};
        }
        case Shape::Circle:
            break;
    }
    return {};
}

// `degrees` turns clockwise on screen because y points down. With 90 degrees, radius 40 and centre
// (64, 64), the arrow's tip (0, -1) turns to (1, 0) and lands at (104, 64).
std::string PathText(const std::vector<Segment>& outline, Pt centre, double radius,
                     double degrees) {
    const double a = degrees * PI / 180.0, c = std::cos(a), s = std::sin(a);
    auto place = [&](Pt p) {
        return Num(centre.x + radius * (p.x * c - p.y * s)) + ' ' +
               Num(centre.y + radius * (p.x * s + p.y * c));
    };
    std::string d;
    // Equal to no command letter, so the first segment writes its own.
    char last = 0;
    for (const Segment& segment : outline) {
        // Both radii are equal, so the arc's own rotation can stay 0 whatever the turn, and
        // turning never mirrors the shape, so the sweep flag holds too. If rounding leaves the
        // radius a little short for the end points, SVG enlarges it to fit.
        if (segment.op == 'A') {
            d += "A" + Num(segment.arcRadius * radius) + ' ' + Num(segment.arcRadius * radius) +
                 " 0 0 " + std::to_string(segment.sweep) + ' ' + place(segment.points[0]);
        } else {
            // SVG repeats the last command when only more numbers follow, so a run of 'L' or 'C'
            // writes its letter once. The space then keeps the neighbouring numbers apart.
            d += segment.op == last ? std::string(" ") : std::string(1, segment.op);
            for (std::size_t i = 0; i < segment.points.size(); ++i)
                d += (i ? " " : "") + place(segment.points[i]);
        }
        last = segment.op;
    }
    return d + "Z";
}

}  // namespace

// The index is not checked: a new Shape needs a row at the same place as in the enum.
const ShapeInfo& Info(Shape shape) {
    static const ShapeInfo infos[] = {
        {"circle", "circles", "cercle", "cercles", false, 1, false},
        {"square", "squares", "carré", "carrés", false, 1, false},
        {"triangle", "triangles", "triangle", "triangles", false, 4, true},
        {"diamond", "diamonds", "losange", "losanges", false, 2, false},
        {"pentagon", "pentagons", "pentagone", "pentagones", false, 4, false},
        {"hexagon", "hexagons", "hexagone", "hexagones", false, 2, false},
        {"star", "stars", "étoile", "étoiles", true, 4, false},
        {"cross", "crosses", "croix", "croix", true, 1, false},
        {"heart", "hearts", "cœur", "cœurs", false, 4, true},
        {"arrow", "arrows", "flèche", "flèches", true, 4, true},
        {"half-disc", "half-discs", "demi-disque", "demi-disques", false, 4, true},
    };
    return infos[static_cast<int>(shape)];
}

std::string FrWithArticle(Shape shape) {
    const ShapeInfo& info = Info(shape);
    return std::string(info.frFeminine ? "une " : "un ") + info.fr;
}

// Looking at the first letter is enough for the words in the table: only "arrow" begins with a
// vowel, and the h of "hexagon", "heart" and "half-disc" is sounded.
std::string EnWithArticle(Shape shape) {
    const std::string word = Info(shape).en;
    return (word[0] == 'a' || word[0] == 'e' || word[0] == 'i' || word[0] == 'o' || word[0] == 'u'
                ? "an "
                : "a ") +
           word;
}

const std::vector<Shape>& AllShapes() {
    static const std::vector<Shape> shapes = {Shape::Circle,  Shape::Square,   Shape::Triangle,
                                              Shape::Diamond, Shape::Pentagon, Shape::Hexagon,
                                              Shape::Star,    Shape::Cross,    Shape::Heart,
                                              Shape::Arrow,   Shape::HalfDisc};
    return shapes;
}

// The same four shapes that have `pointing` set in Info's table; the list is written out
// separately, so a change to one has to be made in the other.
const std::vector<Shape>& PointingShapes() {
    static const std::vector<Shape> shapes = {Shape::Triangle, Shape::Heart, Shape::Arrow,
                                              Shape::HalfDisc};
    return shapes;
}

// A circle has no outline, so it would give a bare "Z"; Draw handles circles before it gets here.
std::string ShapePath(Shape shape, Pt centre, double radius, double degrees) {
    return PathText(Outline(shape), centre, radius, degrees);
}

// Quarters are compared modulo the number of orientations that look different. A diamond has 2, so
// quarters 1 and 3 are equal; an arrow has 4, so they differ. This counts on quarters not being
// negative, as % keeps the sign.
bool Glyph::operator==(const Glyph& other) const {
    const int n = Info(shape).orientations;
    return shape == other.shape && colour == other.colour && outlined == other.outlined &&
           quarter % n == other.quarter % n;
}

// Adding 4 after the first % brings negative turns back into 0..3: from quarter 0, one turn back
// gives -1, then 3.
Glyph Glyph::Turned(int quarters) const {
    Glyph turned = *this;
    turned.quarter = ((quarter + quarters) % 4 + 4) % 4;
    return turned;
}

// The stroke is a fifth of the radius but at least 2 wide. An outlined glyph of radius 50 gets a
// stroke of 10 and is drawn at 45, half the stroke lying outside that line.
void Draw(Svg& svg, const Glyph& glyph, Pt centre, double radius, double degrees) {
    const Stroke edge{glyph.colour, std::max(2.0, radius * 0.2)};
    // An outlined shape is drawn a little smaller, so its stroke stays inside the same circle.
    const double r = glyph.outlined ? radius - edge.width / 2 : radius;
    // Turning cannot be seen on a circle, so `quarter` and `degrees` are ignored here.
    if (glyph.shape == Shape::Circle) {
        if (glyph.outlined)
            svg.Ring(centre, r * 0.92, edge);
        else
            svg.Circle(centre, r * 0.92, glyph.colour);
        return;
    }
    // Quarter turns and the free turn add up: quarter 3 with 10 degrees is drawn at 280.
    const std::string d = ShapePath(glyph.shape, centre, r, degrees + 90.0 * glyph.quarter);
    if (glyph.outlined)
        svg.OutlinePath(d, edge);
    else
        svg.Path(d, glyph.colour);
}

}  // namespace contentkit
