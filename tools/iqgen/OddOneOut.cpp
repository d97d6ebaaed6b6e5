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
