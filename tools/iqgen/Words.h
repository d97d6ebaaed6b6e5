#pragma once
// The wording of the explanations in both languages: how a rule on one attribute reads, and how
// one value of an attribute is named.

#include <string>
#include <vector>

#include "Item.h"
#include "Tile.h"

namespace iqgen {

enum class Rule { Constant, Progression, Distribution, Overlay, Subtraction, Exclusive, Cycle };

struct AttrRule {
    Attr attr;
    Rule rule;
    int step = 0;               // progression: change per picture; cycle: its length
    std::vector<int> values{};  // distribution and cycle: the values in play
};

// The explanation of a matrix: its rules in plain words, then the missing picture they give
// ("In each row, from left to right, the arrow turns 45° clockwise. ... So the missing picture
// shows a black arrow pointing up.").
Texts ExplainMatrix(const std::vector<AttrRule>& rules, const Tile& answer);
// The same for a series and the picture that comes next.
Texts ExplainSeries(const std::vector<AttrRule>& rules, const Tile& answer);
// "from left to right, the circle becomes a star"
Texts Change(Attr attr, int from, int to);

// A value as a short word: "star", "2", "grey", "up" / "étoile", "2", "gris", "vers le haut".
Texts ValueWord(Attr attr, int value);

// "le cercle", "la croix", "l'étoile"; "du cercle", "de la croix", "de l'étoile"
std::string FrDefinite(Shape shape);
std::string FrOfDefinite(Shape shape);

// French punctuation: the no-break space before ":", ";", "?" and "!".
inline const std::string NBSP = "\u00A0";

// "a, b and c" / "a, b et c"
std::string JoinEn(const std::vector<std::string>& parts);
std::string JoinFr(const std::vector<std::string>& parts);

// The sentence that ends an explanation: "So the missing picture shows a black star."
Texts Conclusion(const Tile& answer, bool withLines, const char* whereEn, const char* whereFr);

}  // namespace iqgen
