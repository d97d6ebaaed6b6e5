/*
 * Draws each symbol as an SVG card and gives its English and French names. One private function
 * per symbol builds the card, with later shapes painted over earlier ones, and SymbolPicture pairs
 * the resulting text with a fixed picture name. A new enumerator needs a case in that switch, an
 * entry in AllSymbols and one in both name tables.
 */
#include "Symbols.h"

#include <cmath>

#include "Kit.h"

namespace catgen {
namespace {

constexpr double PI = 3.14159265358979323846;

Svg Sun() {
    Svg svg = Svg::Card();
    const Pt c{64, 64};
    for (int i = 0; i < 8; ++i) {
        // Eight rays, 45 degrees apart, start 30 from the centre, beyond the disc's radius of 24.
        // For i = 1 the ray runs from about (85.2, 85.2) to (96.5, 96.5).
        const double a = i * PI / 4;
        svg.Line({c.x + 30 * std::cos(a), c.y + 30 * std::sin(a)},
                 {c.x + 46 * std::cos(a), c.y + 46 * std::sin(a)}, {Rgb::Hex(0xFB8C00), 8});
    }
    svg.Circle(c, 24, Rgb::Hex(0xFDD835), {Rgb::Hex(0xFB8C00), 4});
    return svg;
}

Svg Moon() {
    Svg svg = Svg::Card();
    svg.Path("M74 20A44 44 0 1 0 108 86A36 36 0 1 1 74 20Z", Rgb::Hex(0x5C6BC0),
             {Rgb::Hex(0x3949AB), 4});
    return svg;
}

Svg Drop() {
    Svg svg = Svg::Card();
    svg.Path("M64 16C64 16 30 58 30 80A34 34 0 0 0 98 80C98 58 64 16 64 16Z", Rgb::Hex(0x29B6F6),
             {Rgb::Hex(0x0288D1), 4});
    // The highlight is an open arc; its fill repeats the body's blue so that only the pale stroke
    // stands out.
    svg.Path("M46 82A18 18 0 0 0 58 100", Rgb::Hex(0x29B6F6), {Rgb::Hex(0xE1F5FE), 5});
    return svg;
}

Svg Leaf() {
    Svg svg = Svg::Card();
    svg.Path("M26 102C20 56 50 24 104 22C106 76 74 108 26 102Z", Rgb::Hex(0x66BB6A),
             {Rgb::Hex(0x2E7D32), 4});
    svg.Line({30, 98}, {88, 40}, {Rgb::Hex(0x2E7D32), 4});
    return svg;
}

Svg Apple() {
    Svg svg = Svg::Card();
    svg.Line({64, 40}, {70, 18}, {Rgb::Hex(0x6D4C41), 6});
    svg.Path("M72 26C80 14 96 14 100 18C94 30 82 32 72 26Z", Rgb::Hex(0x66BB6A));
    svg.Path(
        "M64 42C50 32 24 36 24 66C24 92 44 112 56 110C60 109 62 106 64 106C66 106 68 109 72 110C84 "
        "112 104 92 "
        "104 66C104 36 78 32 64 42Z",
        Rgb::Hex(0xE53935), {Rgb::Hex(0xB71C1C), 4});
    return svg;
}

Svg Flower() {
    Svg svg = Svg::Card();
    const Pt c{64, 64};
    for (int i = 0; i < 5; ++i) {
        // Starting at -90 degrees puts the first petal straight above the centre, at (64, 38).
        const double a = -PI / 2 + i * 2 * PI / 5;
        svg.Circle({c.x + 26 * std::cos(a), c.y + 26 * std::sin(a)}, 19, Rgb::Hex(0xF48FB1),
                   {Rgb::Hex(0xD81B60), 3});
    }
    // Drawn last to cover the petals' inner ends, which come within 7 of the centre (26 - 19).
    svg.Circle(c, 15, Rgb::Hex(0xFFCA28), {Rgb::Hex(0xF57F17), 3});
    return svg;
}

}  // namespace

const std::vector<Symbol>& AllSymbols() {
    static const std::vector<Symbol> symbols = {Symbol::Sun,  Symbol::Moon,  Symbol::Drop,
                                                Symbol::Leaf, Symbol::Apple, Symbol::Flower};
    return symbols;
}

Picture SymbolPicture(Symbol symbol) {
    switch (symbol) {
        case Symbol::Sun:
            return {Sun().Text(), "symbol_sun"};
        case Symbol::Moon:
            return {Moon().Text(), "symbol_moon"};
        case Symbol::Drop:
            return {Drop().Text(), "symbol_drop"};
        case Symbol::Leaf:
            return {Leaf().Text(), "symbol_leaf"};
        case Symbol::Apple:
            return {Apple().Text(), "symbol_apple"};
        case Symbol::Flower:
            return {Flower().Text(), "symbol_flower"};
    }
    return {};
}

std::string SymbolEn(Symbol symbol) {
    // Indexed by enumerator value, so the order must follow Symbol: Leaf is 3 and gives "leaf".
    static const char* const names[] = {"sun", "moon", "drop", "leaf", "apple", "flower"};
    return names[static_cast<int>(symbol)];
}

std::string SymbolFr(Symbol symbol) {
    static const char* const names[] = {"soleil", "lune", "goutte", "feuille", "pomme", "fleur"};
    return names[static_cast<int>(symbol)];
}

}  // namespace catgen
