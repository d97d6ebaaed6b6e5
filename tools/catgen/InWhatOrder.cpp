/*
 * Makes a puzzle about the order of symbols shown one at a time. Draw fixes the order first, and
 * the symbols to memorise, the question, the right and wrong answers and the explanation are all
 * read from that one list. The question names either a place or the symbol just before the answer,
 * and that choice also decides which symbols may serve as wrong answers.
 */
#include "InWhatOrder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "Icons.h"
#include "Kit.h"
#include "Theme.h"
#include "Words.h"

namespace catgen {
namespace {

struct LevelPlan {
    int symbols;
    int answers;
    double secondsPerSymbol;
};
constexpr LevelPlan PLANS[] = {
    {3, 3, 1.0}, {3, 3, 0.9}, {4, 4, 0.9}, {4, 4, 0.8}, {5, 4, 0.8},
    {5, 4, 0.7}, {6, 6, 0.7}, {6, 6, 0.6}, {7, 6, 0.6}, {7, 6, 0.5},
};

Svg SymbolSvg(const Glyph& glyph) {
    Svg svg = Svg::Card();
    Draw(svg, glyph, {64, 64}, 40);
    return svg;
}

Cell SymbolCell(const Glyph& glyph) {
    return Cell::Image(SymbolSvg(glyph));
}

// "le cercle", "l’étoile", "la croix"
std::string FrThe(Shape shape) {
    const std::string name = Info(shape).fr;
    // An accented é takes two bytes in UTF-8, so a test on name[0] cannot see it; rfind from
    // position 0 checks for it as a prefix instead.
    const bool elided = name[0] == 'a' || name[0] == 'e' || name[0] == 'h' || name[0] == 'i' ||
                        name[0] == 'o' || name[0] == 'u' || name.rfind("\u00E9", 0) == 0;
    if (elided) return "l\u2019" + name;
    return (Info(shape).frFeminine ? "la " : "le ") + name;
}

std::string Ordinal(int place, bool english) {
    if (!english) return std::to_string(place) + (place == 1 ? "er" : "e");
    const char* ends[] = {"th", "st", "nd", "rd"};
    // Places count from 1. From 4 on the suffix is "th", which is enough for the longest sequence
    // of 7.
    return std::to_string(place) + ends[place <= 3 ? place : 0];
}

}  // namespace

TestStyle InWhatOrder::Style() const {
    return {"test_in_what_order", Rgb::Hex(0x1565C0),   172, 7,
            theme::Memory(),      icons::InWhatOrder(), 300};
}

std::optional<Puzzle> InWhatOrder::Draw(int level, Rng& rng) const {
    const LevelPlan& plan = PLANS[std::clamp(level, 0, 9)];
    const int count = plan.symbols;
    std::vector<Shape> shapes = AllShapes();
    rng.Shuffle(shapes);
    std::vector<NamedColour> palette = DistinctColours();
    rng.Shuffle(palette);
    std::vector<Glyph> order;
    order.reserve(static_cast<std::size_t>(count));
    // Shapes are taken without repeats, so "after this one" points to a single place; AllShapes
    // must hold at least as many as the longest plan. Colours may come round again.
    for (int i = 0; i < count; ++i)
        order.push_back({shapes[static_cast<std::size_t>(i)],
                         palette[static_cast<std::size_t>(i) % palette.size()].rgb, false, 0});

    Puzzle puzzle;
    for (const Glyph& glyph : order) puzzle.memorise.items.push_back(SymbolCell(glyph));
    puzzle.memorise.oneByOne = true;
    // The time covers the whole sequence, cut to a tenth of a second: 7 symbols at 0.5 give 3.5.
    puzzle.memorise.seconds = std::floor(plan.secondsPerSymbol * count * 10) / 10;

    // Asked by place ("1 2 ? 4"), or after which one; both from the second level on.
    const bool byPlace = level == 0 || rng.Chance(0.5);
    int right = 0;
    if (byPlace) {
        right = rng.Int(0, count - 1);
        for (int i = 0; i < count; ++i)
            puzzle.items.push_back(Cell::Text(i == right ? "?" : std::to_string(i + 1)));
        puzzle.itemsPerLine = count;
    } else {
        // Starts at 1 because the first symbol has none before it to ask about.
        right = rng.Int(1, count - 1);
        puzzle.items = {SymbolCell(order[static_cast<std::size_t>(right - 1)]), Cell::Text("?")};
        puzzle.itemsPerLine = 2;
    }
    puzzle.answer = SymbolCell(order[static_cast<std::size_t>(right)]);
    // The symbols shown nearest the right one: the slips of one place, then two...
    std::vector<int> near;
    // In the second form the symbol at right - 1 is already printed in the question, so it cannot
    // be a wrong answer.
    for (int i = 0; i < count; ++i)
        if (i != right && (byPlace || i != right - 1)) near.push_back(i);
    // With right = 2 among five symbols the order becomes 1, 3, 0, 4: the stable sort leaves the
    // earlier place first when distances are equal.
    std::stable_sort(near.begin(), near.end(),
                     [right](int x, int y) { return std::abs(x - right) < std::abs(y - right); });
    // There may be fewer candidates than planned: four symbols asked by "after" leave two wrong
    // answers instead of three. Below two the draw is given up.
    const int wrongCount = std::min<int>(plan.answers - 1, static_cast<int>(near.size()));
    if (wrongCount < 2) return std::nullopt;
    for (int i = 0; i < wrongCount; ++i)
        puzzle.wrong.push_back(
            SymbolCell(order[static_cast<std::size_t>(near[static_cast<std::size_t>(i)])]));

    std::vector<std::string> en, fr;
    for (const Glyph& glyph : order) {
        en.push_back(Info(glyph.shape).en);
        fr.push_back(Info(glyph.shape).fr);
    }
    const Glyph& answer = order[static_cast<std::size_t>(right)];
    const std::string enThe = std::string("the ") + Info(answer.shape).en;
    const std::string frThe = FrThe(answer.shape);
    puzzle.explanation.en =
        "The order was: " + words::List(en) + ". " +
        (byPlace ? "The " + Ordinal(right + 1, true) + " was " + enThe + "."
                 : "After the " + en[static_cast<std::size_t>(right - 1)] + " came " + enThe + ".");
    puzzle.explanation.fr =
        "L’ordre était" + words::NBSP + ": " + words::List(fr) + ". " +
        (byPlace ? "Le " + Ordinal(right + 1, false) + " était " + frThe + "."
                 : "Après " + FrThe(order[static_cast<std::size_t>(right - 1)].shape) + " venait " +
                       frThe + ".");
    return puzzle;
}

}  // namespace catgen
