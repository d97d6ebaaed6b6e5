#include "OddOneOut.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "Tile.h"
#include "Words.h"

namespace iqgen {
namespace {

constexpr double PI = 3.14159265358979323846;

// Outer shapes that leave room for a shape inside, and shapes that only ever sit inside.
const std::vector<Shape> OUTER = {Shape::Circle, Shape::Square, Shape::Diamond, Shape::Pentagon,
                                  Shape::Hexagon};
const std::vector<Shape> INNER_ONLY = {Shape::Star, Shape::Cross, Shape::Heart};

void DrawShape(Svg& svg, Shape shape, Pt centre, double radius, const Rgb& fill, Stroke edge,
               double degrees = 0) {
    if (shape == Shape::Circle)
        svg.Circle(centre, radius * 0.92, fill, edge);
    else
        svg.Path(ShapePath(shape, centre, radius, degrees), fill, edge);
}

// Shades handed out evenly over the answers, so no shade marks one of them: grey and black for
// four answers, all three for six.
std::vector<int> EvenShades(int answers, Rng& rng) {
    std::vector<int> shades;
    shades.reserve(static_cast<std::size_t>(answers));
    for (int i = 0; i < answers; ++i) shades.push_back(answers == 6 ? i % 3 : 1 + i % 2);
    rng.Shuffle(shades);
    return shades;
}

Item Nested(int answers, Rng& rng, std::vector<bool>& follows) {
    std::vector<Shape> outer = OUTER;
    rng.Shuffle(outer);
    outer.resize(static_cast<std::size_t>(answers));
    const std::vector<int> shades = EvenShades(answers, rng);
    const int odd = rng.Int(0, answers - 1);
    const Shape stranger = rng.Pick(INNER_ONLY);
    Item item;
    item.correct = odd;
    for (int i = 0; i < answers; ++i) {
        const std::size_t n = static_cast<std::size_t>(i);
        const Shape inner = i == odd ? stranger : outer[n];
        Svg svg = Svg::Card();
        DrawShape(svg, outer[n], {64, 64}, 54, ShadeFill(0), {ink::DARK, 3.5});
        DrawShape(svg, inner, {64, 64}, 25, ShadeFill(shades[n]), {ink::DARK, 3});
        item.answers.push_back(svg);
        item.features.push_back({static_cast<int>(outer[n]), static_cast<int>(inner), shades[n]});
        follows.push_back(inner == outer[n]);
    }
    const Shape odder = outer[static_cast<std::size_t>(odd)];
    item.explanation = {
        "In every picture but one, the small shape inside repeats the large shape around it. The "
        "odd one out is the " +
            std::string(Info(odder).en) + " with " + EnWithArticle(stranger) + " inside.",
        "Dans chaque image sauf une, la petite forme à l'intérieur reprend la grande forme qui "
        "l'entoure. L'intruse est l'image " +
            FrOfDefinite(odder) + " avec " + FrWithArticle(stranger) + " à l'intérieur."};
    return item;
}

const char* const EN_COUNTS[] = {"no", "one", "two", "three", "four", "five", "six", "seven"};
const char* const FR_COUNTS[] = {"aucun", "un", "deux", "trois", "quatre", "cinq", "six", "sept"};

// Shapes with sides to count, and how many each has.
const std::vector<std::pair<Shape, int>> SIDED = {{Shape::Triangle, 3},
                                                  {Shape::Square, 4},
                                                  {Shape::Diamond, 4},
                                                  {Shape::Pentagon, 5},
                                                  {Shape::Hexagon, 6}};

// Every picture but one holds as many dots as its shape has sides.
Item DotCount(int answers, Rng& rng, std::vector<bool>& follows) {
    // Shapes drawn at random, each once until all have come.
    std::vector<std::size_t> kinds;
    for (std::size_t k = 0; k < SIDED.size(); ++k) kinds.push_back(k);
    rng.Shuffle(kinds);
    kinds.resize(std::min(kinds.size(), static_cast<std::size_t>(answers)));
    while (kinds.size() < static_cast<std::size_t>(answers))
        kinds.push_back(static_cast<std::size_t>(rng.Int(0, static_cast<int>(SIDED.size()) - 1)));
    rng.Shuffle(kinds);
    const int odd = rng.Int(0, answers - 1);
    const int off = rng.Chance(0.5) ? 1 : -1;
    Item item;
    item.correct = odd;
    for (int i = 0; i < answers; ++i) {
        const auto [shape, sides] = SIDED[kinds[static_cast<std::size_t>(i)]];
        const int dots = i == odd ? sides + off : sides;
        Svg svg = Svg::Card();
        DrawShape(svg, shape, {64, 64}, 56, ShadeFill(0), {ink::DARK, 3.5});
        // The triangle's middle sits lower than its circle's centre: its dots follow it.
        const Pt centre{64, shape == Shape::Triangle ? 72.0 : 64.0};
        for (int d = 0; d < dots; ++d) {
            const double a = 2 * PI * d / dots;
            svg.Circle({centre.x + 18 * std::sin(a), centre.y - 18 * std::cos(a)}, 6.5, ink::DARK);
        }
        item.answers.push_back(svg);
        item.features.push_back({static_cast<int>(shape), sides, dots, dots % 2});
        follows.push_back(dots == sides);
    }
    const auto [oddShape, oddSides] = SIDED[kinds[static_cast<std::size_t>(odd)]];
    const int oddDots = oddSides + off;
    item.explanation = {
        "In every picture but one, there are as many dots as the shape around them has sides. The "
        "odd one out is the " +
            std::string(Info(oddShape).en) + " with " + EN_COUNTS[oddDots] + " dots for its " +
            EN_COUNTS[oddSides] + " sides.",
        "Dans chaque image sauf une, il y a autant de points que la forme qui les entoure a de "
        "côtés. L'intruse est l'image " +
            FrOfDefinite(oddShape) + " avec " + FR_COUNTS[oddDots] + " points pour " +
            FR_COUNTS[oddSides] + " côtés."};
    return item;
}

// The four corners, from the top left clockwise, and the direction (in eighths of a turn from
// straight up) an arrow in the middle takes to point at each.
const Pt CORNERS[4] = {{29, 29}, {99, 29}, {99, 99}, {29, 99}};
constexpr int TOWARDS[4] = {7, 1, 3, 5};
const std::vector<Shape> MARKS = {Shape::Circle, Shape::Square, Shape::Star,
                                  Shape::Heart,  Shape::Cross,  Shape::Triangle};

// Every picture but one has its arrow point at the shape in a corner.
Item Pointer(int answers, Rng& rng, std::vector<bool>& follows) {
    // Corners at random: where they all differ, the odd arrow would aim where another one does,
    // and that repeat alone would point to it.
    std::vector<int> corners;
    corners.reserve(static_cast<std::size_t>(answers));
    for (int i = 0; i < answers; ++i) corners.push_back(rng.Int(0, 3));
    std::vector<Shape> marks = MARKS;
    rng.Shuffle(marks);
    const std::vector<int> shades = EvenShades(answers, rng);
    const int odd = rng.Int(0, answers - 1);
    const int missed = (corners[static_cast<std::size_t>(odd)] + rng.Int(1, 3)) % 4;
    Item item;
    item.correct = odd;
    for (int i = 0; i < answers; ++i) {
        const std::size_t n = static_cast<std::size_t>(i);
        const int aim = TOWARDS[static_cast<std::size_t>(i == odd ? missed : corners[n])];
        Svg svg = Svg::Card();
        DrawShape(svg, marks[n], CORNERS[static_cast<std::size_t>(corners[n])], 21,
                  ShadeFill(shades[n]), {ink::DARK, 3});
        svg.Path(ShapePath(Shape::Arrow, {64, 64}, 23, 45.0 * aim), ShadeFill(shades[n]),
                 {ink::DARK, 3});
        item.answers.push_back(svg);
        item.features.push_back({aim, corners[n], static_cast<int>(marks[n]), shades[n]});
        follows.push_back(aim == TOWARDS[static_cast<std::size_t>(corners[n])]);
    }
    item.explanation = {
        "In every picture but one, the arrow points at the shape in the corner. In the odd one out "
        "it points at an empty corner.",
        "Dans chaque image sauf une, la flèche montre la forme placée dans un coin. Dans "
        "l'intruse, elle montre un coin vide."};
    return item;
}

Pt Turned(Pt p, double degrees) {
    const double a = degrees * PI / 180, c = std::cos(a), s = std::sin(a);
    const double x = p.x - 64, y = p.y - 64;
    return {64 + x * c - y * s, 64 + x * s + y * c};
}

// A flag on its pole, turned `eighths` of a turn; mirrored, the flag flies on the other side.
// The pole's two ends come first, then the cloth's three corners.
std::vector<Pt> FlagPoints(int eighths, bool mirrored) {
    const double side = mirrored ? -1 : 1;
    std::vector<Pt> points = {{64 - 22 * side, 18},
                              {64 - 22 * side, 108},
                              {64 - 22 * side, 22},
                              {64 + 34 * side, 40},
                              {64 - 22 * side, 60}};
    for (Pt& p : points) p = Turned(p, 45.0 * eighths);
    return points;
}

Svg Flag(int eighths, bool mirrored, int shade) {
    const std::vector<Pt> p = FlagPoints(eighths, mirrored);
    Svg svg = Svg::Card();
    svg.Line(p[0], p[1], {ink::DARK, 6});
    svg.Polygon({p[2], p[3], p[4]}, ShadeFill(shade), {ink::DARK, 3});
    return svg;
}

// What a flag looks like, whatever order its pole ends and corners are listed in.
std::string FlagLook(int eighths, bool mirrored) {
    const std::vector<Pt> p = FlagPoints(eighths, mirrored);
    auto key = [](Pt q) { return Num(q.x) + "," + Num(q.y); };
    std::set<std::string> pole{key(p[0]), key(p[1])}, cloth{key(p[2]), key(p[3]), key(p[4])};
    std::string look;
    for (const std::string& k : pole) look += k + " ";
    look += "|";
    for (const std::string& k : cloth) look += " " + k;
    return look;
}

// Whether some turn of the upright flag looks like this one.
bool IsATurnedFlag(int eighths, bool mirrored) {
    for (int k = 0; k < 8; ++k)
        if (FlagLook(k, false) == FlagLook(eighths, mirrored)) return true;
    return false;
}

Item Mirror(int answers, Rng& rng, std::vector<bool>& follows) {
    const std::vector<int> turns = rng.Distinct(answers, 0, 7);
    const std::vector<int> shades = EvenShades(answers, rng);
    const int odd = rng.Int(0, answers - 1);
    Item item;
    item.correct = odd;
    for (int i = 0; i < answers; ++i) {
        const std::size_t n = static_cast<std::size_t>(i);
        item.answers.push_back(Flag(turns[n], i == odd, shades[n]));
        // A straight or slanting pole shows at a glance: it is a feature of its own.
        item.features.push_back({turns[n], turns[n] % 2, shades[n]});
        follows.push_back(IsATurnedFlag(turns[n], i == odd));
    }
    item.explanation = {
        "Every flag but one is the same flag turned round. The odd one out cannot be turned into "
        "the others: it is their mirror image, with the flag on the other side of its pole.",
        "Tous les drapeaux sauf un sont le même drapeau qu'on a fait tourner. L'intrus ne peut pas "
        "s'obtenir en tournant les autres" +
            NBSP +
            ": c'est leur image dans un miroir, avec le "
            "drapeau de l'autre côté du mât."};
    return item;
}

// Two arrows side by side; the right one is the left one turned `step` eighths clockwise.
Svg ArrowPair(int left, int right, int shade) {
    Svg svg = Svg::Card();
    const Stroke edge{ink::DARK, 3};
    svg.Path(ShapePath(Shape::Arrow, {37, 64}, 26, 45.0 * left), ShadeFill(shade), edge);
    svg.Path(ShapePath(Shape::Arrow, {91, 64}, 26, 45.0 * right), ShadeFill(shade), edge);
    return svg;
}

std::optional<Item> ArrowPairs(int answers, Rng& rng, std::vector<bool>& follows) {
    const std::vector<int> lefts = rng.Distinct(answers, 0, 7);
    const std::vector<int> shades = EvenShades(answers, rng);
    const int odd = rng.Int(0, answers - 1);
    Item item;
    item.correct = odd;
    std::vector<int> rights;
    for (int i = 0; i < answers; ++i) {
        const int l = lefts[static_cast<std::size_t>(i)];
        rights.push_back((l + (i == odd ? 6 : 2)) % 8);
    }
    // The right arrows' directions must not give the odd one away by repeating.
    std::vector<int> sorted = rights;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return std::nullopt;
    for (int i = 0; i < answers; ++i) {
        const std::size_t n = static_cast<std::size_t>(i);
        item.answers.push_back(ArrowPair(lefts[n], rights[n], shades[n]));
        item.features.push_back({lefts[n], rights[n], lefts[n] % 2, shades[n]});
        follows.push_back((rights[n] - lefts[n] + 8) % 8 == 2);
    }
    item.explanation = {
        "In every picture but one, the right arrow is the left arrow turned 90° clockwise. In the "
        "odd one out it is turned 90° anticlockwise.",
        "Dans chaque image sauf une, la flèche de droite est celle de gauche tournée de 90° dans "
        "le "
        "sens horaire. Dans l'intruse, elle est tournée de 90° dans le sens antihoraire."};
    return item;
}

// True when some feature alone marks one answer (all the others share a value it lacks): the odd
// one out must follow from the relation, not from a glance at one feature.
bool SinglesOut(const std::vector<std::vector<int>>& features) {
    for (std::size_t f = 0; f < features[0].size(); ++f)
        for (std::size_t odd = 0; odd < features.size(); ++odd) {
            bool othersAgree = true;
            for (std::size_t i = 0; i < features.size(); ++i)
                if (i != odd && features[i][f] != features[odd == 0 ? 1 : 0][f])
                    othersAgree = false;
            if (othersAgree && features[odd][f] != features[odd == 0 ? 1 : 0][f]) return true;
        }
    return false;
}

}  // namespace

std::optional<Item> MakeOddOneOut(OddFamily family, int answers, Rng& rng) {
    std::optional<Item> item;
    std::vector<bool> follows;  // per answer: it follows the relation of the others
    switch (family) {
        case OddFamily::Nested:
            if (static_cast<std::size_t>(answers) > OUTER.size()) return std::nullopt;
            item = Nested(answers, rng, follows);
            break;
        case OddFamily::Mirror:
            item = Mirror(answers, rng, follows);
            break;
        case OddFamily::ArrowPair:
            item = ArrowPairs(answers, rng, follows);
            break;
        case OddFamily::DotCount:
            item = DotCount(answers, rng, follows);
            break;
        case OddFamily::Pointer:
            item = Pointer(answers, rng, follows);
            break;
    }
    // The proof: the relation holds for every answer but the right one, and no single feature
    // points to any answer.
    if (!item || std::count(follows.begin(), follows.end(), false) != 1 ||
        follows[static_cast<std::size_t>(item->correct)] || SinglesOut(item->features))
        return std::nullopt;
    if (item) item->rules = 1 + static_cast<int>(family);
    if (item)
        item->question = {"Which picture is the odd one out?",
                          "Quelle image est l'intruse" + NBSP + "?"};
    return item;
}

}  // namespace iqgen
