/*
 * Draws cards of which one breaks a shared property, and makes that card the answer and the others
 * the wrong answers. Up to level 7 a builder lays out a Draft of plain card data, OnlyOneOdd
 * compares the cards property by property, and only a draft that passes is turned into pictures.
 * From level 8 the pictures are turns of one grown figure and its mirror image, and the figure is
 * tested for symmetry instead. Either route may return nothing when a draw does not give a single
 * clear answer.
 */
#include "OddOneOut.h"

#include <algorithm>
#include <array>
#include <map>

#include "Figure.h"
#include "Icons.h"
#include "Kit.h"
#include "Theme.h"
#include "Words.h"

namespace catgen {
namespace {

using words::NBSP;

// How a card is drawn, and which property the odd one breaks.
enum class Layout { Single, Copies, Nested, Pair };
enum class Property { Shape, Colour, Fill, Count, Inside, SameShapes };

// The builders for levels 5 to 7 fill this by position, so the order of the fields matters. Fields
// a layout does not use keep the same default on all its cards, and so cannot single one out in
// Odd.
struct Card {
    Layout layout = Layout::Single;
    Glyph glyph;         // the shape (the large one when nested)
    int copies = 1;      // Copies: how many times the shape is shown
    bool inside = true;  // Nested: the small shape sits inside the large one
    Glyph second;        // Nested: the small shape; Pair: the right-hand shape
};

// Every property a player could compare, as numbers, so that no property but the intended one
// can single out a card.
std::vector<int> Properties(const Card& c) {
    // Packs the three channels into one number so that a colour counts as one property: red 255,
    // green 128, blue 0 gives 0xFF8000. As separate entries, one differing colour could count up
    // to three times in OnlyOneOdd.
    auto colourKey = [](const Rgb& rgb) { return rgb.r << 16 | rgb.g << 8 | rgb.b; };
    const bool twoShapes = c.layout == Layout::Nested || c.layout == Layout::Pair;
    // Odd picks an entry by its place in this list, and OnlyOneOdd takes the number of entries
    // from its size, so a new property added here is compared with no further change. Layouts
    // without a second shape report -1 for it, a value shared by all their cards. The last entry
    // is what the odd card of a Pair breaks: whether both shapes are the same.
    return {static_cast<int>(c.glyph.shape),
            colourKey(c.glyph.colour),
            c.glyph.outlined,
            c.copies,
            c.inside,
            twoShapes ? static_cast<int>(c.second.shape) : -1,
            twoShapes ? colourKey(c.second.colour) : -1,
            c.layout == Layout::Pair && c.second.shape == c.glyph.shape};
}

// The card that alone differs in property `p` while all others agree, or -1.
int Odd(const std::vector<Card>& cards, std::size_t p) {
    // Groups the card indices by the value they have for this property. Shapes A, A, B, A give two
    // groups, one holding only card 2, which is returned.
    std::map<int, std::vector<int>> holders;
    for (std::size_t i = 0; i < cards.size(); ++i)
        holders[Properties(cards[i])[p]].push_back(static_cast<int>(i));
    // One value means no card differs, and three or more mean the others do not agree among
    // themselves, so neither points to a card.
    if (holders.size() != 2) return -1;
    for (const auto& [value, who] : holders)
        if (who.size() == 1) return who[0];
    // Two groups of two or more, such as A, A, B, B, leave no card alone.
    return -1;
}

// Passes only if exactly one property singles out the intended card and none singles out another.
// A card that differs in both shape and colour counts twice and fails, since the explanation names
// one reason. The cards must not be empty, because the first one tells how many properties there
// are.
bool OnlyOneOdd(const std::vector<Card>& cards, int odd) {
    int singled = 0;
    for (std::size_t p = 0; p < Properties(cards[0]).size(); ++p) {
        const int found = Odd(cards, p);
        if (found >= 0 && found != odd) return false;
        singled += found == odd;
    }
    return singled == 1;
}

// Indexed by the number of copies, so the empty first entry keeps count and index equal; a count
// above 6 would read past the end. The closest centres are 30 apart, in the layout of six, which
// limits how large the copies can be drawn.
const std::array<std::vector<Pt>, 7> COPY_PLACES = {{
    {},
    {{64, 64}},
    {{44, 44}, {84, 84}},
    {{36, 36}, {64, 64}, {92, 92}},
    {{40, 40}, {88, 40}, {40, 88}, {88, 88}},
    {{38, 38}, {90, 38}, {64, 64}, {38, 90}, {90, 90}},
    {{42, 34}, {86, 34}, {42, 64}, {86, 64}, {42, 94}, {86, 94}},
}};

// Turns card data into a picture without any random draw, so what is drawn is exactly what
// OnlyOneOdd compared.
Svg CardSvg(const Card& c) {
    Svg svg = Svg::Card();
    switch (c.layout) {
        case Layout::Single:
            Draw(svg, c.glyph, {64, 64}, 40);
            break;
        case Layout::Copies:
            for (const Pt& p : COPY_PLACES[static_cast<std::size_t>(c.copies)])
                Draw(svg, c.glyph, p, 14);
            break;
        // The large shape sits up and left of the middle to leave a corner free: an outside shape
        // goes 47 to the right of its centre and 47 below.
        case Layout::Nested:
            Draw(svg, c.glyph, {56, 56}, 36);
            Draw(svg, c.second, c.inside ? Pt{56, 57} : Pt{103, 103}, 13);
            break;
        case Layout::Pair:
            Draw(svg, c.glyph, {38, 64}, 24);
            Draw(svg, c.second, {90, 64}, 24);
            break;
    }
    return svg;
}

// The shapes that may serve as the large one in Nested. There are five for six cards, so Nested
// goes round the list again for the last card.
const std::vector<Shape> CONTAINERS = {Shape::Circle, Shape::Square, Shape::Pentagon,
                                       Shape::Hexagon, Shape::Diamond};

// Shuffles a copy, leaving the source list as it was. Taking entries from the front then gives
// shapes in random order with no repeats, as long as the source has none.
std::vector<Shape> ShuffledShapes(const std::vector<Shape>& from, Rng& rng) {
    std::vector<Shape> shapes = from;
    rng.Shuffle(shapes);
    return shapes;
}

// Keeps only the colour values; where an explanation needs the word for one, Named looks it up
// again.
std::vector<Rgb> ShuffledColours(Rng& rng) {
    std::vector<Rgb> colours;
    for (const NamedColour& c : DistinctColours()) colours.push_back(c.rgb);
    rng.Shuffle(colours);
    return colours;
}

// The colour of card `i`: there are fewer distinct colours than cards, so they come round again.
const Rgb& CardColour(const std::vector<Rgb>& colours, int i) {
    return colours[static_cast<std::size_t>(i) % colours.size()];
}

// Finds the words for a colour that came from ShuffledColours, so the search succeeds for it; any
// other colour would be given the name of the first in the list. The result refers into the list
// itself, which has to outlive its use.
const NamedColour& Named(const Rgb& rgb) {
    for (const NamedColour& c : DistinctColours())
        if (c.rgb == rgb) return c;
    return DistinctColours()[0];
}

// A puzzle before it is drawn: the odd index points into the cards, and Draw checks the two
// against each other before making any picture.
struct Draft {
    std::vector<Card> cards;
    int odd = 0;
    Explanation explanation;
};

// A plain pointer, so adding it straight to a string literal does not compile. That is why some
// texts below wrap it in std::string, while the French one, already a string, needs no wrapping.
const char* ISOLATE_EN = " It is the odd one out.";
const std::string ISOLATE_FR = " C'est l'intrus.";

// Levels 0 to 4: one large shape per card; the odd one differs in shape, colour or fill.
Draft SingleShapes(int level, Rng& rng) {
    const int n = 4;
    // Gives shape at levels 0 and 2, colour at 1 and 3, and fill at 4.
    const Property rule = level == 0 || level == 2 ? Property::Shape
                          : level == 4             ? Property::Fill
                                                   : Property::Colour;
    const std::vector<Shape> shapes = ShuffledShapes(AllShapes(), rng);
    const std::vector<Rgb> colours = ShuffledColours(rng);
    // Distraction is added by level: mixed colours at 2 and 4, mixed shapes at 3 and 4. Mixed
    // means a different one on each of the four cards, so at least four must be available; four
    // different values also keep Odd from pointing at a card.
    const bool mixedColours = level >= 2 && rule != Property::Colour,
               mixedShapes = level >= 3 && rule != Property::Shape;
    const bool outlined = rng.Chance(0.5);
    Draft d;
    d.odd = rng.Int(0, n - 1);
    for (int i = 0; i < n; ++i) {
        const bool odd = i == d.odd;
        Card c;
        // When shape is the rule, the usual cards share the first shuffled shape and the odd one
        // gets the second. Otherwise each card has its own shape, or all have the first. Colour
        // works the same way below.
        c.glyph.shape = rule == Property::Shape ? shapes[odd ? 1 : 0]
                        : mixedShapes           ? shapes[static_cast<std::size_t>(i)]
                                                : shapes[0];
        c.glyph.colour = rule == Property::Colour ? colours[odd ? 1 : 0]
                         : mixedColours           ? colours[static_cast<std::size_t>(i)]
                                                  : colours[0];
        // Flips the fill for the odd card alone: with outlined true, the usual cards are outlines
        // and the odd one is filled. Under the other rules every card is filled.
        c.glyph.outlined = rule == Property::Fill ? outlined != odd : false;
        d.cards.push_back(c);
    }
    // Any card but the odd one can stand for the rest, as they agree in the property that counts:
    // the first, or the second when the first is the odd one.
    const Card& usual = d.cards[static_cast<std::size_t>(d.odd == 0 ? 1 : 0)];
    const Card& odd = d.cards[static_cast<std::size_t>(d.odd)];
    if (rule == Property::Shape) {
        d.explanation = {"Every picture shows " + EnWithArticle(usual.glyph.shape) +
                             " except one, which shows " + EnWithArticle(odd.glyph.shape) + "." +
                             ISOLATE_EN + (mixedColours ? " The colours do not matter here." : ""),
                         "Toutes les images montrent " + FrWithArticle(usual.glyph.shape) +
                             ", sauf une, qui montre " + FrWithArticle(odd.glyph.shape) + "." +
                             ISOLATE_FR +
                             (mixedColours ? " Ici, les couleurs ne comptent pas." : "")};
    } else if (rule == Property::Colour) {
        const NamedColour &u = Named(usual.glyph.colour), &o = Named(odd.glyph.colour);
        // The French colour words agree with "formes": plural for the usual colour, singular for
        // the odd one.
        d.explanation = {std::string("Every shape is ") + u.en + " except one, which is " + o.en +
                             "." + ISOLATE_EN +
                             (mixedShapes ? " The shapes do not matter here." : ""),
                         std::string("Toutes les formes sont ") + u.Fr(true, true) +
                             ", sauf une, qui est " + o.Fr(true, false) + "." + ISOLATE_FR +
                             (mixedShapes ? " Ici, le type de forme ne compte pas." : "")};
    } else {
        // Here outlined describes the usual cards, so the odd card is the opposite of it.
        d.explanation =
            outlined
                ? Explanation{"Every shape is only an outline except one, which is filled in." +
                                  std::string(ISOLATE_EN),
                              "Toutes les formes sont vides, sauf une, qui est pleine." +
                                  ISOLATE_FR}
                : Explanation{
                      "Every shape is filled in except one, which is only an outline." +
                          std::string(ISOLATE_EN),
                      "Toutes les formes sont pleines, sauf une, qui est vide." + ISOLATE_FR};
    }
    return d;
}

// Level 7: each card repeats its shape; the odd one repeats it once more or once less, which
// takes counting every card.
Draft Copies(Rng& rng) {
    // Keeps both counts from 2 to 5: 2 can only go up to 3 and 5 only down to 4, while 3 and 4 go
    // either way by a coin toss.
    const int n = 6, usual = rng.Int(2, 5),
              odd = usual + (usual == 2 || (usual < 5 && rng.Chance(0.5)) ? 1 : -1);
    const std::vector<Shape> shapes = ShuffledShapes(AllShapes(), rng);
    const std::vector<Rgb> colours = ShuffledColours(rng);
    Draft d;
    d.odd = rng.Int(0, n - 1);
    // Each card has its own shape, which takes at least six in the list. The counts are then the
    // property that five cards share.
    for (int i = 0; i < n; ++i)
        d.cards.push_back({Layout::Copies,
                           {shapes[static_cast<std::size_t>(i)], CardColour(colours, i)},
                           i == d.odd ? odd : usual});
    d.explanation = {"Every picture shows " + std::to_string(usual) +
                         " shapes except one, which shows " + std::to_string(odd) + "." +
                         ISOLATE_EN + " The kind of shape and the colour do not matter.",
                     "Chaque image montre " + std::to_string(usual) +
                         " formes, sauf une, qui en montre " + std::to_string(odd) + "." +
                         ISOLATE_FR + " Le type de forme et la couleur ne comptent pas."};
    return d;
}

// Level 5: a small shape inside a large outline, except in one card, or the other way round.
Draft Nested(Rng& rng) {
    const int n = 6;
    const bool usual = rng.Chance(0.6);
    const std::vector<Shape> containers = ShuffledShapes(CONTAINERS, rng),
                             smalls = ShuffledShapes(AllShapes(), rng);
    const std::vector<Rgb> colours = ShuffledColours(rng);
    Draft d;
    d.odd = rng.Int(0, n - 1);
    for (int i = 0; i < n; ++i) {
        const Rgb& colour = CardColour(colours, i);
        // The large shape is an outline because both shapes on a card have the same colour: a
        // small one inside a filled one would not show. The 1 is the number of copies, given only
        // to reach the fields after it.
        d.cards.push_back(
            {Layout::Nested,
             {containers[static_cast<std::size_t>(i) % containers.size()], colour, true},
             1,
             i == d.odd ? !usual : usual,
             {smalls[static_cast<std::size_t>(i)], colour}});
    }
    d.explanation = usual ? Explanation{"In every picture the small shape is inside the large one, except in one, where it is outside." +
                                            std::string(ISOLATE_EN),
                                        "Dans chaque image, la petite forme est à l'intérieur de la grande, sauf dans une, où elle est à "
                                        "l'extérieur." + ISOLATE_FR}
                          : Explanation{"In every picture the small shape is outside the large one, except in one, where it is inside." +
                                            std::string(ISOLATE_EN),
                                        "Dans chaque image, la petite forme est à l'extérieur de la grande, sauf dans une, où elle est à "
                                        "l'intérieur." + ISOLATE_FR};
    return d;
}

// Level 6: two shapes side by side, the same shape in two colours, except in one card.
Draft Pairs(Rng& rng) {
    const int n = 6;
    const std::vector<Shape> shapes = ShuffledShapes(AllShapes(), rng);
    const std::vector<Rgb> colours = ShuffledColours(rng);
    Draft d;
    d.odd = rng.Int(0, n - 1);
    for (int i = 0; i < n; ++i) {
        const Shape left = shapes[static_cast<std::size_t>(i)];
        // The odd card takes the seventh shuffled shape, which no other card uses, so it differs
        // from its own left shape and no right-hand shape repeats. The list must therefore hold at
        // least seven shapes.
        const Shape right = i == d.odd ? shapes[static_cast<std::size_t>(n)] : left;
        // The right-hand shape takes the next colour in the round, so the two colours on a card
        // differ as long as there is more than one to choose from.
        d.cards.push_back({Layout::Pair,
                           {left, CardColour(colours, i)},
                           1,
                           true,
                           {right, CardColour(colours, i + 1)}});
    }
    d.explanation = {
        "Every picture shows the same shape twice, in two colours, except one, which shows two "
        "different shapes." +
            std::string(ISOLATE_EN),
        "Chaque image montre deux fois la même forme, en deux couleurs, sauf une, qui montre deux "
        "formes différentes." +
            ISOLATE_FR};
    return d;
}

// Levels 8 and 9: turned copies of one figure, and its mirror image.
std::optional<Puzzle> MirrorAmongTurns(int level, Rng& rng) {
    const std::vector<Rgb> colours = ShuffledColours(rng);
    const std::vector<Piece> pieces =
        level == 8 ? std::vector<Piece>{Piece::Block}
                   : std::vector<Piece>{Piece::Block, Piece::Block, Piece::Wedge, Piece::Disc};
    const std::vector<Rgb> palette = level == 8
                                         ? std::vector<Rgb>{colours[0]}
                                         : std::vector<Rgb>{colours[0], colours[1], colours[2]};
    Figure figure = Figure::Grow(level == 8 ? rng.Int(4, 5) : rng.Int(5, 6), pieces, palette, rng);
    // At level 8 the figure grows in a single colour and then one cell gets a second colour. This
    // comes before the symmetry tests, so they judge the figure as it will be shown.
    if (level == 8) {
        FigureCell marked = figure.Cells()[0];
        marked.colour = colours[1];
        figure = figure.WithCell(0, marked);
    }
    // A figure that can be turned onto its mirror image would leave no odd one out.
    if (!figure.Chiral()) return std::nullopt;
    // If a turn brought the figure back onto itself, two of the wrong answers could be the same
    // picture. Testing one to three turns covers every pair: the figure turned once and turned
    // three times look alike only if two turns leave it unchanged.
    for (int q = 1; q < 4; ++q)
        if (figure.Turned(q) == figure) return std::nullopt;

    // The first three of the shuffled turns are used, so the wrong pictures are all turned
    // differently. The mirror image gets a turn of its own, which may equal one of theirs.
    std::vector<int> turns{0, 1, 2, 3};
    rng.Shuffle(turns);
    Puzzle puzzle;
    puzzle.answer = Cell::Image(figure.Mirrored().Turned(rng.Int(0, 3)).Picture());
    for (int i = 0; i < 3; ++i)
        puzzle.wrong.push_back(
            Cell::Image(figure.Turned(turns[static_cast<std::size_t>(i)]).Picture()));
    puzzle.explanation = {
        "All the pictures show the same figure turned round, except one, which is its mirror "
        "image: however you turn "
        "it, it never matches the others." +
            std::string(ISOLATE_EN),
        "Toutes les images montrent la même figure tournée, sauf une, qui est son reflet dans un "
        "miroir" +
            NBSP + ": on a beau la tourner, elle ne coïncide jamais avec les autres." + ISOLATE_FR};
    return puzzle;
}

}  // namespace

TestStyle OddOneOut::Style() const {
    return {"test_odd_one_out", Rgb::Hex(0x3F51B5), 200, 2, theme::Logic(), icons::OddOneOut()};
}

// The items of the puzzle stay empty, as the cards themselves are the answers: four pictures up to
// level 4 and from level 8, six at levels 5 to 7.
std::optional<Puzzle> OddOneOut::Draw(int level, Rng& rng) const {
    if (level >= 8) return MirrorAmongTurns(level, rng);
    const Draft d = level <= 4   ? SingleShapes(level, rng)
                    : level == 5 ? Nested(rng)
                    : level == 6 ? Pairs(rng)
                                 : Copies(rng);
    // Guards against a draw in which a property meant as distraction happens to single out a card,
    // for instance when colours come round again. Such a draft is dropped, not repaired.
    if (!OnlyOneOdd(d.cards, d.odd)) return std::nullopt;
    Puzzle puzzle;
    for (std::size_t i = 0; i < d.cards.size(); ++i) {
        Cell cell = Cell::Image(CardSvg(d.cards[i]));
        if (static_cast<int>(i) == d.odd)
            puzzle.answer = std::move(cell);
        else
            puzzle.wrong.push_back(std::move(cell));
    }
    puzzle.explanation = d.explanation;
    return puzzle;
}

}  // namespace catgen
