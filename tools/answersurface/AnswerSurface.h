#pragma once
// The surface rules a player could use instead of solving a question: pick the answer with the
// most shapes (or the largest number), the fewest, the most ink, or the one most like the others.
// Pictures are weighed on a small raster of their SVG, texts by their value and characters.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace answersurface {

// What a player sees of an answer at a glance.
struct Surface {
    double amount = 0;         // shapes in a picture; a number's value, a text's length
    double ink = 0;            // dark paint in a picture; characters in a text
    std::vector<double> look;  // a picture's small raster, a number, or a text's characters
    bool numeric = false;      // look is one number, compared by its difference
};

Surface OfText(const std::string& text);
Surface OfPicture(const std::string& svg);

enum class Rule { MostShapes, FewestShapes, MostInk, MostAlike };
inline constexpr std::array<Rule, 4> RULES{Rule::MostShapes, Rule::FewestShapes, Rule::MostInk,
                                           Rule::MostAlike};
// "the answer with the most ink"
const char* Describe(Rule rule);

// Whether a test's right answer is by design the one that differs from the rest (the odd one out,
// the odd shade): its having the most or the fewest shapes or ink is then the difference asked
// about, so only likeness is held against chance.
bool AnswerIsTheOddOne(const std::string& testKey);

// The share of answer `right` among the answers `rule` picks (ties shared evenly): 1 when the
// rule picks it alone, 0 when the rule picks others.
double RightShare(Rule rule, const std::vector<Surface>& answers, std::size_t right);

}  // namespace answersurface
