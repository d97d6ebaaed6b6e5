/*
 * Builds picture analogies: the first picture is to the second as the third is to the answer. Draw
 * picks the changes for the level, a first figure and a third one that differs from it only in a
 * property left unchanged. Applying the same changes to both gives the second picture and the
 * answer. Wrong answers are near misses of those changes, and a draw that leaves too few of them,
 * or a step nobody could see, is given up.
 */
#include "Analogies.h"

#include <algorithm>

#include "Icons.h"
#include "Kit.h"
#include "Theme.h"
#include "Words.h"

namespace catgen {
namespace {

enum class Change { Colour, Shape, Fill, Size, Turn };

// A glyph with a size: what changes from picture to picture.
struct Sample {
    Glyph glyph;
    bool small = false;
    bool operator==(const Sample& other) const {
        return glyph == other.glyph && small == other.small;
    }
};

Svg SampleSvg(const Sample& f) {
    Svg svg = Svg::Card();
    Draw(svg, f.glyph, {64, 64}, f.small ? 24 : 42);
    return svg;
}

// What each change does to a figure: its new colour, shape or number of quarter turns.
struct Changes {
    // The changes of this puzzle, each at most once: fill and size are toggles, so a repeated
    // entry would undo itself.
    std::vector<Change> list;
    Rgb colour;
    Shape shape = Shape::Circle;
    // Counted clockwise, so 3 is the same as one quarter turn anticlockwise.
    int turn = 1;

    bool Has(Change c) const { return std::find(list.begin(), list.end(), c) != list.end(); }
    // Colour and shape are set to fixed values, while fill, size and turn depend on the figure
    // passed in. The optional skip leaves one change out, which gives a wrong answer that is
    // almost right.
    Sample Apply(Sample f, std::optional<Change> skip = std::nullopt) const {
        for (Change c : list) {
            if (skip && c == *skip) continue;
            switch (c) {
                case Change::Colour:
                    f.glyph.colour = colour;
                    break;
                case Change::Shape:
                    f.glyph.shape = shape;
                    break;
                case Change::Fill:
                    f.glyph.outlined = !f.glyph.outlined;
                    break;
                case Change::Size:
                    f.small = !f.small;
                    break;
                case Change::Turn:
                    f.glyph = f.glyph.Turned(turn);
                    break;
            }
        }
        return f;
    }
};

// Picks the kinds of change for a level: one up to level 3, two from 4 to 6 and three from 7 on.
// Levels 3 and 5 always include a turn, while level 6 and those above 8 may include one.
std::vector<Change> DrawChanges(int level, Rng& rng) {
    const std::vector<Change> simple{Change::Colour, Change::Shape, Change::Fill, Change::Size};
    std::vector<Change> pool = simple;
    int count = 1;
    switch (level) {
        case 0:
            pool = {Change::Colour, Change::Size};
            break;
        case 1:
            pool = {Change::Shape, Change::Fill};
            break;
        case 2:
            break;
        case 3:
            return {Change::Turn};
        case 4:
            count = 2;
            break;
        case 5:
            rng.Shuffle(pool);
            return {Change::Turn, pool[0]};
        case 6:
            pool.push_back(Change::Turn);
            count = 2;
            break;
        case 7:
        case 8:
            count = 3;
            break;
        default:
            pool.push_back(Change::Turn);
            count = 3;
            break;
    }
    // Shuffling and then cutting draws without repeats. The pool must hold at least count entries,
    // because resize would otherwise fill it up with Colour, the first value of the enum.
    rng.Shuffle(pool);
    pool.resize(static_cast<std::size_t>(count));
    return pool;
}

// Draw takes its colours from this same list, so the search finds a match; the first entry is only
// a fallback and needs the list not to be empty.
const NamedColour& Named(const Rgb& rgb) {
    for (const NamedColour& c : DistinctColours())
        if (c.rgb == rgb) return c;
    return DistinctColours()[0];
}

// Fill and size are worded from the state of the first picture: an outlined one "is filled in", a
// small one "gets bigger". The same words fit the third picture, since it shares every property
// that changes.
Explanation Describe(const Changes& t, const Sample& a) {
    std::vector<std::string> en, fr;
    for (Change c : t.list) {
        switch (c) {
            case Change::Colour:
                en.push_back(std::string("turns ") + Named(t.colour).en);
                fr.push_back(std::string("devient ") + Named(t.colour).Fr(true, false));
                break;
            case Change::Shape:
                en.push_back("becomes " + EnWithArticle(t.shape));
                fr.push_back("devient " + FrWithArticle(t.shape));
                break;
            case Change::Fill:
                en.push_back(a.glyph.outlined ? "is filled in" : "becomes an outline");
                fr.push_back(a.glyph.outlined ? "devient pleine" : "devient vide");
                break;
            case Change::Size:
                en.push_back(a.small ? "gets bigger" : "gets smaller");
                fr.push_back(a.small ? "grandit" : "rapetisse");
                break;
            case Change::Turn:
                en.push_back(t.turn == 2   ? "makes a half turn"
                             : t.turn == 1 ? "turns a quarter turn clockwise"
                                           : "turns a quarter turn anticlockwise");
                fr.push_back(
                    t.turn == 2 ? "fait un demi-tour"
                    : t.turn == 1
                        ? "tourne d'un quart de tour dans le sens des aiguilles d'une montre"
                        : "tourne d'un quart de tour dans le sens inverse des aiguilles d'une "
                          "montre");
                break;
        }
    }
    return {"From the first picture to the second, the shape " + words::JoinEn(en) +
                ". Do the same to the third picture: only one answer has exactly these changes.",
            "De la première image à la deuxième, la forme " + words::JoinFr(fr) +
                ". Fais de même avec la troisième image" + words::NBSP +
                ": une seule réponse a exactement ces changements."};
}

}  // namespace

TestStyle Analogies::Style() const {
    return {"test_analogies", Rgb::Hex(0x673AB7), 150, 4, theme::Logic(), icons::Analogies()};
}

// Returns nullopt as soon as the random picks do not make a usable puzzle, instead of repairing
// them; another call with the same level can succeed.
std::optional<Puzzle> Analogies::Draw(int level, Rng& rng) const {
    Changes t{DrawChanges(level, rng)};
    const bool turns = t.Has(Change::Turn);
    // The choice covers the new shape as well as the first one, so a puzzle with a turn never
    // changes into a shape from outside that set.
    const std::vector<Shape>& shapes = turns ? PointingShapes() : AllShapes();
    std::vector<Rgb> colours;
    for (const NamedColour& c : DistinctColours()) colours.push_back(c.rgb);

    Sample a{{rng.Pick(shapes), rng.Pick(colours), rng.Chance(0.3), turns ? rng.Int(0, 3) : 0},
             rng.Chance(0.3)};
    t.colour = rng.Pick(colours);
    t.shape = rng.Pick(shapes);
    t.turn = rng.Pick(std::vector<int>{1, 3, 2});
    // Picking the value the figure already has would announce a change that cannot be seen.
    if (t.Has(Change::Colour) && t.colour == a.glyph.colour) return std::nullopt;
    if (t.Has(Change::Shape) && t.shape == a.glyph.shape) return std::nullopt;

    // The third picture keeps every property that changes, so the change reads the same on it,
    // and differs from the first in some property that does not change.
    Sample c = a;
    std::vector<Change> free;
    // Turn is not offered here, so the first and third pictures always face the same way. At most
    // three of these four are ever drawn as changes, which leaves at least one free.
    for (Change k : {Change::Colour, Change::Shape, Change::Fill, Change::Size})
        if (!t.Has(k)) free.push_back(k);
    if (free.empty()) return std::nullopt;
    switch (rng.Pick(free)) {
        case Change::Colour:
            c.glyph.colour = rng.Pick(colours);
            break;
        case Change::Shape:
            c.glyph.shape = rng.Pick(shapes);
            break;
        case Change::Fill:
            c.glyph.outlined = !c.glyph.outlined;
            break;
        default:
            c.small = !c.small;
            break;
    }
    // The colour or shape picked above may be the one the first picture already has, and the
    // puzzle would then show the same step twice.
    if (c == a) return std::nullopt;
    const Sample b = t.Apply(a), d = t.Apply(c);
    if (b == a || d == c) return std::nullopt;

    // The third picture left as it is counts as the first wrong answer.
    std::vector<Sample> wrong{c};
    for (Change k : t.list) {
        // With a single change, leaving it out would only give the third picture again.
        if (t.list.size() > 1) wrong.push_back(t.Apply(c, k));
        // The same kind of change with another value. Fill and size have no other value, so for
        // them this equals the right answer and is dropped further down.
        Changes other = t;
        if (k == Change::Colour) other.colour = rng.Pick(colours);
        if (k == Change::Shape) other.shape = rng.Pick(shapes);
        // Reverses the direction: 1 becomes 3 and 3 becomes 1. A half turn is its own reverse, 4 -
        // 2 = 2, so it becomes a single quarter turn instead.
        if (k == Change::Turn) other.turn = 4 - t.turn == t.turn ? 1 : 4 - t.turn;
        wrong.push_back(other.Apply(c));
    }
    // A change the first two pictures do not show, unless it would bring back the first picture's
    // fill.
    Sample extra = d;
    extra.glyph.outlined = !extra.glyph.outlined;
    if (!t.Has(Change::Fill) && c.glyph.outlined == a.glyph.outlined) wrong.push_back(extra);
    // Never offer the second picture itself, nor a mix of the third and the first.
    std::vector<Sample> usable;
    // Random picks may repeat a value, so duplicates and hits on the right answer are removed here
    // and not prevented above.
    for (const Sample& w : wrong)
        if (!(w == d) && !(w == b) && std::find(usable.begin(), usable.end(), w) == usable.end())
            usable.push_back(w);
    // Three different wrong answers are needed, and the loop below reads usable[0] to usable[2]
    // without a further check.
    if (usable.size() < 3) return std::nullopt;
    rng.Shuffle(usable);

    Puzzle puzzle;
    for (const Sample& f : {a, b, c}) puzzle.items.push_back(Cell::Image(SampleSvg(f)));
    puzzle.items.push_back(Cell::Text("?"));
    puzzle.answer = Cell::Image(SampleSvg(d));
    for (std::size_t i = 0; i < 3; ++i) puzzle.wrong.push_back(Cell::Image(SampleSvg(usable[i])));
    puzzle.explanation = Describe(t, a);
    return puzzle;
}

}  // namespace catgen
