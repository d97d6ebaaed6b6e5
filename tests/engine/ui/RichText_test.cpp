// Colour tags in labels, in both spellings; what is not a well-formed pair stays visible text.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/ui/RichText.h"

namespace engine {
// It has to be in the namespace of RichTextRun, where GoogleTest looks it up by argument type.
// Failures then show the quoted text and, if there is one, the colour.
void PrintTo(const RichTextRun& run, std::ostream* out) {
    *out << '"' << run.text << '"' << (run.color ? " in " + run.color->ToHex() : std::string());
}
}  // namespace engine

namespace {
using engine::Color;
using engine::RichTextRun;

// The six-digit tags below carry no alpha and must compare equal to these fully opaque colours.
constexpr Color RED{0xF4, 0x43, 0x36, 0xFF};
constexpr Color BLUE{0x21, 0x96, 0xF3, 0xFF};

struct ParseCase {
    const char* text;
    // Expected runs in reading order; nullopt marks text outside any colour tag.
    std::vector<RichTextRun> runs;
};

TEST(RichText, SplitsTextIntoColouredRuns) {
    // Neighbouring runs of one colour merge, so "a" and "b" come back as "ab", while an empty pair
    // leaves no run at all. Closing an inner tag returns to the outer colour: "d" is red again
    // after the blue "c".
    const ParseCase cases[] = {
        {"", {}},
        {"plain", {{"plain", std::nullopt}}},
        {"Solution :   <color=\"#f44336\">2000</color>",
         {{"Solution :   ", std::nullopt}, {"2000", RED}}},
        {"Solution :   <color=#f44336>2000</color>",
         {{"Solution :   ", std::nullopt}, {"2000", RED}}},
        {"<color=#F44336>a</color><color=#f44336>b</color> c", {{"ab", RED}, {" c", std::nullopt}}},
        {"<color=#f4433680>half</color>", {{"half", RED.WithAlpha(0x80)}}},
        {"a<color=#f44336>b<color=#2196F3>c</color>d</color>e",
         {{"a", std::nullopt}, {"b", RED}, {"c", BLUE}, {"d", RED}, {"e", std::nullopt}}},
        {"1 < 2 > 0", {{"1 < 2 > 0", std::nullopt}}},
        {"<color=#f44336></color>", {}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::ParseRichText(c.text), c.runs);
    }
}

TEST(RichText, AMalformedOrUnpairedTagIsShownAsWritten) {
    // A closing tag pairs with the nearest opening one before it. With two opened and one closed,
    // the inner pair colours "x" and the outer tag stays as text; a surplus closing tag is
    // likewise kept as an uncoloured run.
    const ParseCase cases[] = {
        {"<color=#f44336>never closed", {{"<color=#f44336>never closed", std::nullopt}}},
        {"closed </color>twice", {{"closed </color>twice", std::nullopt}}},
        {"<color=#zz4336>bad</color>", {{"<color=#zz4336>bad</color>", std::nullopt}}},
        {"<color=f44336>no hash</color>", {{"<color=f44336>no hash</color>", std::nullopt}}},
        {"<color=\"#f44336>one quote</color>",
         {{"<color=\"#f44336>one quote</color>", std::nullopt}}},
        {"<color=#f44336 unfinished", {{"<color=#f44336 unfinished", std::nullopt}}},
        {"<b>bold</b>", {{"<b>bold</b>", std::nullopt}}},
        {"<color=#f44336>x</color></color>", {{"x", RED}, {"</color>", std::nullopt}}},
        {"<color=#2196F3><color=#f44336>x</color>",
         {{"<color=#2196F3>", std::nullopt}, {"x", RED}}},
    };
    for (const ParseCase& c : cases) {
        // The trace names the input text, as all cases share one assertion.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::ParseRichText(c.text), c.runs);
    }
}

}  // namespace
