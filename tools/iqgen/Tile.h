#pragma once
// One picture of an IQ question as the rules see it: a few shapes with a number, size, shading,
// direction and place, over an optional set of frame lines. Every attribute is a small integer,
// so rules and the judge work on numbers and the drawing follows from them alone.

#include <array>
#include <string>

#include "Kit.h"

namespace iqgen {

enum class Attr { Shape, Count, Size, Shade, Turn, Place, Lines };
constexpr int ATTR_COUNT = 7;

struct AttrInfo {
    const char* key;  // named in the choices audit
    int lo, hi;       // the values a picture can show
    int cycle;        // values wrap around (directions, corners); 0 when they do not
};
const AttrInfo& Info(Attr attr);

// The shapes a tile draws, by the value of its Shape attribute; the arrow is the one whose
// direction shows.
const std::vector<Shape>& TileShapes();
constexpr int ARROW = 7;

// Frame lines: four sides and four half-diagonals from the corners, one bit each.
constexpr int LINE_COUNT = 8;

struct Tile {
    std::array<int, ATTR_COUNT> values{0, 1, 1, 0, 0, -1, 0};  // circle, one, medium, white

    int& operator[](Attr a) { return values[static_cast<std::size_t>(a)]; }
    int operator[](Attr a) const { return values[static_cast<std::size_t>(a)]; }
    bool operator==(const Tile&) const = default;
    bool operator<(const Tile& other) const { return values < other.values; }
};

// A picture on a white card, as the game shows it.
Svg Picture(const Tile& tile);
// Draws the tile's lines and shapes into the square of side `side` at `origin` (of a 128 card).
void DrawTile(Svg& svg, const Tile& tile, Pt origin, double side);
// The card that stands for the missing picture: a large question mark.
Svg QuestionCard();
void DrawQuestionMark(Svg& svg, Pt centre, double height);

// The fill of a shading: white, grey or black, far apart in lightness.
const Rgb& ShadeFill(int shade);
// The least CIE76 distance between two shadings, with normal vision or any colour blindness.
double LeastShadeDistance();
// Where an arrow of this direction points: "up and to the right" / "vers le haut à droite".
const char* DirectionEn(int turn);
const char* DirectionFr(int turn);

// What the tile shows, in prose: "two large black stars" / "deux grandes étoiles noires".
// Lines are left out: the explanations name them.
std::string DescribeEn(const Tile& tile);
std::string DescribeFr(const Tile& tile);

}  // namespace iqgen
