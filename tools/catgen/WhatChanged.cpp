/*
 * Draws one memory question in which a set of pictures is shown, then shown again with one picture
 * altered. The set is made as it looks after the change, and its first picture is then altered
 * backwards to get what the player saw before. The altered card goes into the memorise list, the
 * unaltered one is the right answer, and the other pictures appear unchanged in both. A draw gives
 * nothing when the picked change cannot be made or would not show, and the test builder then tries
 * again.
 */
#include "WhatChanged.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Icons.h"
#include "Kit.h"
#include "Theme.h"
#include "Words.h"

namespace catgen {
namespace {

enum class Change { Shape, Colour, Turn, Move };

struct LevelPlan {
    int pictures;
    std::vector<Change> changes;  // drawn from
    double secondsPerPicture;
};
// One row per level, 0 to 9. Shapes are taken without repeats, plus a spare one where Shape is
// allowed, so these rows need AllShapes to hold at least nine.
const LevelPlan PLANS[] = {
    {4, {Change::Shape, Change::Colour}, 0.8},
    {4, {Change::Shape, Change::Colour}, 0.75},
    {5, {Change::Shape, Change::Colour, Change::Turn}, 0.7},
    {5, {Change::Colour, Change::Turn}, 0.65},
    {6, {Change::Shape, Change::Colour, Change::Turn}, 0.6},
    {6, {Change::Colour, Change::Turn, Change::Move}, 0.55},
    {7, {Change::Shape, Change::Turn, Change::Move}, 0.55},
    {8, {Change::Colour, Change::Turn, Change::Move}, 0.5},
    {8, {Change::Shape, Change::Turn, Change::Move}, 0.45},
    {9, {Change::Colour, Change::Turn, Change::Move}, 0.4},
};

// Where a picture sits on its card: the centre or towards one of the four corners, clear of the
// card's edge.
constexpr Pt SPOTS[] = {{64, 64}, {48, 48}, {80, 48}, {48, 80}, {80, 80}};
constexpr double RADIUS = 28;

// The spot is an index into SPOTS, where 0 is the centre.
struct Item {
    Glyph glyph;
    int spot = 0;
};

Svg ItemSvg(const Item& item) {
    Svg svg = Svg::Card();
    // A centred picture has radius 36 and one near a corner 28, so a move to or from the centre
    // changes its size too.
    Draw(svg, item.glyph, SPOTS[item.spot], item.spot == 0 ? RADIUS + 8 : RADIUS);
    return svg;
}

const NamedColour& ColourOf(const Rgb& rgb) {
    for (const NamedColour& colour : DistinctColours())
        if (colour.rgb == rgb) return colour;
    // Reached just for a colour outside the palette; the pictures here take theirs from it.
    return DistinctColours().front();
}

// "a blue star" / "une étoile bleue"
std::string En(const Glyph& glyph) {
    const std::string colour = ColourOf(glyph.colour).en;
    const char first = colour[0];
    const bool vowel = first == 'a' || first == 'e' || first == 'i' || first == 'o' || first == 'u';
    return std::string(vowel ? "an " : "a ") + colour + " " + Info(glyph.shape).en;
}
std::string Fr(const Glyph& glyph) {
    return FrWithArticle(glyph.shape) + " " +
           ColourOf(glyph.colour).Fr(Info(glyph.shape).frFeminine, false);
}

// Colours for `count` pictures, each worn by two pictures at least.
std::vector<Rgb> PairedColours(int count, Rng& rng) {
    std::vector<NamedColour> palette = DistinctColours();
    rng.Shuffle(palette);
    // With five pictures there are two kinds: the first four places take colours 0, 0, 1, 1 and
    // the fifth either one. A count below 2 would leave no kind to pick from.
    const int kinds = std::min<int>(count / 2, static_cast<int>(palette.size()));
    std::vector<Rgb> colours;
    colours.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        colours.push_back(
            palette[static_cast<std::size_t>(i < 2 * kinds ? i / 2 : rng.Int(0, kinds - 1))].rgb);
    // Mixes the pairs, since the first place goes to the picture that changes.
    rng.Shuffle(colours);
    return colours;
}

}  // namespace

TestStyle WhatChanged::Style() const {
    return {"test_what_changed", Rgb::Hex(0x2E7D32), 172, 3, theme::Memory(), icons::WhatChanged()};
}

std::optional<Puzzle> WhatChanged::Draw(int level, Rng& rng) const {
    const LevelPlan& plan = PLANS[std::clamp(level, 0, 9)];
    const int count = plan.pictures;
    std::vector<Shape> shapes = AllShapes();
    rng.Shuffle(shapes);
    const std::vector<Rgb> colours = PairedColours(count, rng);
    const bool moves =
        std::find(plan.changes.begin(), plan.changes.end(), Change::Move) != plan.changes.end();
    // After the change: every picture as the player sees it when asked.
    std::vector<Item> after;
    after.reserve(static_cast<std::size_t>(count));
    // Places vary whenever the plan allows Move, even if another change is picked below, so
    // scattered pictures do not tell which change was made.
    for (int i = 0; i < count; ++i)
        after.push_back({{shapes[static_cast<std::size_t>(i)], colours[static_cast<std::size_t>(i)],
                          false, rng.Int(0, 3)},
                         moves ? rng.Int(0, 4) : 0});
    const Change change = rng.Pick(plan.changes);
    // Picture 0 is the one that changes; its place on screen is settled later, when the answers
    // are shuffled.
    Item before = after[0];
    std::string en, fr;
    switch (change) {
        case Change::Shape:
            // The first shape past those used by the set, so the earlier picture shares its shape
            // with no other.
            before.glyph.shape = shapes[static_cast<std::size_t>(count)];
            en = "it was " + En(before.glyph);
            fr = "c’était " + Fr(before.glyph);
            break;
        case Change::Colour: {
            // Another colour worn by the set, so the changed picture's colour is not its own.
            std::vector<Rgb> others;
            for (const Rgb& c : colours)
                if (!(c == after[0].glyph.colour)) others.push_back(c);
            if (others.empty()) return std::nullopt;
            before.glyph.colour = rng.Pick(others);
            en = "it was " + std::string(ColourOf(before.glyph.colour).en);
            fr = std::string(Info(before.glyph.shape).frFeminine ? "elle" : "il") + " était " +
                 ColourOf(before.glyph.colour).Fr(Info(before.glyph.shape).frFeminine, false);
            break;
        }
        case Change::Turn:
            // With fewer than four orientations, some quarter of the turns picked below could look
            // the same as the start.
            if (Info(before.glyph.shape).orientations < 4) return std::nullopt;
            before.glyph = before.glyph.Turned(rng.Int(1, 3));
            en = "it was turned";
            fr = std::string(Info(before.glyph.shape).frFeminine ? "elle a été tournée"
                                                                 : "il a été tourné");
            break;
        case Change::Move:
            // Adding 1 to 4 modulo 5 reaches each other spot and never the same one: spot 3 plus 4
            // gives 2.
            before.spot = (before.spot + rng.Int(1, 4)) % 5;
            en = "it was elsewhere on its card";
            fr = std::string(Info(before.glyph.shape).frFeminine ? "elle" : "il") +
                 " était ailleurs sur sa carte";
            break;
    }
    // Compares the drawn cards, not the fields, so a change that leaves the drawing identical is
    // refused.
    if (ItemSvg(before).Text() == ItemSvg(after[0]).Text()) return std::nullopt;

    Puzzle puzzle;
    puzzle.answer = Cell::Image(ItemSvg(after[0]));
    puzzle.memorise.items.push_back(Cell::Image(ItemSvg(before)));
    // The memorise list must stay in the order right answer, then wrong ones, because
    // followsAnswers makes the shuffle reorder it by the same indexes as the answers.
    for (int i = 1; i < count; ++i) {
        puzzle.wrong.push_back(Cell::Image(ItemSvg(after[static_cast<std::size_t>(i)])));
        puzzle.memorise.items.push_back(puzzle.wrong.back());
    }
    // The set keeps its arrangement: the same count per line before and after.
    const int perLine = count <= 4 ? 2 : 3;
    puzzle.memorise.perLine = perLine;
    puzzle.answersPerLine = perLine;
    puzzle.memorise.followsAnswers = true;
    // Rounded down to a tenth of a second: five pictures at 0.65 make 3.25, kept as 3.2.
    puzzle.memorise.seconds = std::floor(plan.secondsPerPicture * count * 10) / 10;
    puzzle.explanation = {
        "The changed picture is " + En(after[0].glyph) + ": " + en + ".",
        "L’image qui a changé est " + Fr(after[0].glyph) + words::NBSP + ": " + fr + "."};
    return puzzle;
}

}  // namespace catgen
