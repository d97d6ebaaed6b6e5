/*
 * Builds a picture by appending one SVG element per shape to `body`, in call order, so later
 * shapes cover earlier ones. Coordinates pass through Num on the way, while path data goes in as
 * given. Drawing calls return the picture itself and can be chained; Text wraps what has been
 * gathered and leaves `body` unchanged.
 */
#include "Svg.h"

#include <cmath>
#include <cstdio>

namespace contentkit {
namespace {

std::string Paint(const Rgb& fill, Stroke stroke) {
    std::string text = " fill=\"" + fill.Svg() + "\"";
    if (stroke.width > 0)
        text += " stroke=\"" + stroke.colour.Svg() + "\" stroke-width=\"" + Num(stroke.width) +
                "\" stroke-linejoin=\"round\"";
    return text;
}

// Unlike Paint, writes the stroke whatever its width. The round caps matter for open paths, whose
// ends would otherwise be cut square.
std::string Unfilled(Stroke stroke) {
    return " fill=\"none\" stroke=\"" + stroke.colour.Svg() + "\" stroke-width=\"" +
           Num(stroke.width) + "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
}

std::string Points(const std::vector<Pt>& points) {
    std::string text;
    for (const Pt& p : points) {
        if (!text.empty()) text += ' ';
        text += Num(p.x) + ',' + Num(p.y);
    }
    return text;
}

}  // namespace

// Rounds first, then prints one decimal and drops a final ".0": 12.34 gives "12.3" and 5.04 gives
// "5".
std::string Num(double value) {
    double rounded = std::round(value * 10.0) / 10.0;
    // Rounding -0.04 yields negative zero, which compares equal to 0 and is replaced here by the
    // positive one.
    if (rounded == 0) rounded = 0;  // no "-0"
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", rounded);
    std::string s = text;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s;
}

Svg Svg::Card() {
    Svg svg;
    // The stroke straddles the rectangle's edge, so the card covers 1.5 to 126.5 and its border is
    // not clipped by the canvas.
    svg.Rect(3, 3, SIZE - 6, SIZE - 6, 16, ink::CARD, {ink::CARD_EDGE, 3});
    return svg;
}

Svg& Svg::Add(const std::string& element) {
    body += element;
    return *this;
}

Svg& Svg::Rect(double x, double y, double w, double h, double radius, const Rgb& fill,
               Stroke stroke) {
    std::string rx = radius > 0 ? " rx=\"" + Num(radius) + "\"" : "";
    return Add("<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) +
               "\" height=\"" + Num(h) + "\"" + rx + Paint(fill, stroke) + "/>");
}

Svg& Svg::Circle(Pt centre, double radius, const Rgb& fill, Stroke stroke) {
    return Add("<circle cx=\"" + Num(centre.x) + "\" cy=\"" + Num(centre.y) + "\" r=\"" +
               Num(radius) + "\"" + Paint(fill, stroke) + "/>");
}

Svg& Svg::Ring(Pt centre, double radius, Stroke stroke) {
    return Add("<circle cx=\"" + Num(centre.x) + "\" cy=\"" + Num(centre.y) + "\" r=\"" +
               Num(radius) + "\"" + Unfilled(stroke) + "/>");
}

Svg& Svg::Polygon(const std::vector<Pt>& points, const Rgb& fill, Stroke stroke) {
    return Add("<polygon points=\"" + Points(points) + "\"" + Paint(fill, stroke) + "/>");
}

Svg& Svg::Path(const std::string& d, const Rgb& fill, Stroke stroke) {
    return Add("<path d=\"" + d + "\"" + Paint(fill, stroke) + "/>");
}

Svg& Svg::OutlinePath(const std::string& d, Stroke stroke) {
    return Add("<path d=\"" + d + "\"" + Unfilled(stroke) + "/>");
}

Svg& Svg::Line(Pt from, Pt to, Stroke stroke, bool dashed) {
    // Round caps lengthen each dash by half the width at both ends, so the gap must exceed the
    // width: at width 3, dashes of 6 and gaps of 4.8 look like 9 and 1.8.
    std::string dash = dashed ? " stroke-dasharray=\"" + Num(stroke.width * 2) + " " +
                                    Num(stroke.width * 1.6) + "\""
                              : "";
    return Add("<line x1=\"" + Num(from.x) + "\" y1=\"" + Num(from.y) + "\" x2=\"" + Num(to.x) +
               "\" y2=\"" + Num(to.y) + "\" stroke=\"" + stroke.colour.Svg() +
               "\" stroke-width=\"" + Num(stroke.width) + "\" stroke-linecap=\"round\"" + dash +
               "/>");
}

std::string Svg::Text() const {
    return Text(static_cast<int>(SIZE), static_cast<int>(SIZE));
}

// The viewBox matches the width and height, so another size crops or extends the canvas without
// scaling the shapes.
std::string Svg::Text(int width, int height) const {
    const std::string w = std::to_string(width), h = std::to_string(height);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + w + " " + h +
           "\" width=\"" + w + "\" height=\"" + h + "\">" + body + "</svg>\n";
}

}  // namespace contentkit
