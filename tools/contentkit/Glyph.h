#pragma once
// The basic shapes that puzzles are drawn with, their names in both languages, and a glyph: one
// shape with a colour, a fill style and an orientation, drawn at any place and size.

#include <string>
#include <vector>

#include "Colour.h"
#include "Svg.h"

namespace contentkit {

enum class Shape {
    Circle,
    Square,
    Triangle,
    Diamond,
    Pentagon,
    Hexagon,
    Star,
    Cross,
    Heart,
    Arrow,
    HalfDisc
};

struct ShapeInfo {
    const char* en;        // "circle"
    const char* enPlural;  // "circles"
    const char* fr;        // "cercle"
    const char* frPlural;  // "cercles"
    bool frFeminine;
    // How many of the four quarter-turn orientations look different (1, 2 or 4).
    int orientations;
    // Turned a quarter, the shape plainly points another way (used where turning matters).
    bool pointing;
};

const ShapeInfo& Info(Shape shape);
// "un cercle", "une étoile"
std::string FrWithArticle(Shape shape);
// "a circle", "an arrow"
std::string EnWithArticle(Shape shape);

const std::vector<Shape>& AllShapes();
// Shapes whose turning is plain to see.
const std::vector<Shape>& PointingShapes();

struct Glyph {
    Shape shape = Shape::Circle;
    Rgb colour;
    bool outlined = false;
    int quarter = 0;  // quarter turns clockwise, 0..3

    // Two glyphs that look the same compare equal (a turned circle is still the same circle).
    bool operator==(const Glyph& other) const;
    Glyph Turned(int quarters) const;
};

// The outline of `shape` (not a circle) centred on `centre`, fitting a circle of `radius` and
// turned `degrees` clockwise, as SVG path data.
std::string ShapePath(Shape shape, Pt centre, double radius, double degrees = 0);

// Draws `glyph` centred on `centre`, fitting a circle of `radius`; `degrees` adds a free turn.
void Draw(Svg& svg, const Glyph& glyph, Pt centre, double radius, double degrees = 0);

}  // namespace contentkit
