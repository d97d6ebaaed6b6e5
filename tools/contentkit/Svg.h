#pragma once
// Builds one picture as compact SVG text on a 128-unit square, using only what the game's
// rasteriser draws (rect, circle, polygon, path, line; fill, stroke, opacity). Quiz pictures
// start with a white card, so a picture answer looks like a button on any background.

#include <string>
#include <vector>

#include "Colour.h"

namespace contentkit {

struct Pt {
    double x = 0, y = 0;
};

// Rounded to a tenth, without a trailing ".0", so the same geometry always gives the same text.
std::string Num(double value);

struct Stroke {
    Rgb colour;
    double width = 0;  // 0: no stroke
};

class Svg {
public:
    static constexpr double SIZE = 128;

    Svg() = default;
    // A picture on a white card with a light edge.
    static Svg Card();

    Svg& Rect(double x, double y, double w, double h, double radius, const Rgb& fill,
              Stroke stroke = {});
    Svg& Circle(Pt centre, double radius, const Rgb& fill, Stroke stroke = {});
    Svg& Ring(Pt centre, double radius, Stroke stroke);
    Svg& Polygon(const std::vector<Pt>& points, const Rgb& fill, Stroke stroke = {});
    Svg& Path(const std::string& d, const Rgb& fill, Stroke stroke = {});
    Svg& OutlinePath(const std::string& d, Stroke stroke);
    Svg& Line(Pt from, Pt to, Stroke stroke, bool dashed = false);

    // The picture on the 128-unit square; or on a canvas of its own size.
    std::string Text() const;
    std::string Text(int width, int height) const;

private:
    Svg& Add(const std::string& element);
    std::string body;
};

}  // namespace contentkit
