// Breaking labels into lines: words stay whole when they fit, a word wider than the label is cut
// (an address after a slash),
// line breaks in the text are kept and colour runs survive the wrapping.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/TextLayout.h"
#include "support/GameHarness.h"

namespace {
using engine::FontFace;
using engine::TextLayout;

// Width and LayOut both use this one face, so a measured width can be passed as a wrap width and
// compared with the laid out lines.
constexpr FontFace FACE{false, 30};

// Glues the spans back together by their line index, in the order they are stored. The result is
// sized by lineWidths rather than by the spans, so a line without any span still shows up as an
// empty string.
std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> lines(layout.lineWidths.size());
    for (const engine::TextSpan& span : layout.spans) lines[span.line] += span.text;
    return lines;
}

class TextLayoutTest : public ::testing::Test {
protected:
    float Width(const std::string& s) { return engine::MeasureTextWidth(s, FACE); }
    TextLayout LayOut(const std::string& text, float wrapWidth, bool rich = true) {
        TextLayout layout;
        engine::LayOutText(text, rich, FACE, wrapWidth, layout);
        return layout;
    }

    testing_support::GameHarness game{{.registerGameScreens = false}};
};

TEST_F(TextLayoutTest, WrapsBetweenWordsWithinTheWidth) {
    // The wider of the two expected lines, plus one unit against rounding. The assertion below
    // makes sure that a third word really is too much for the first line.
    const float width = std::max(Width("one two"), Width("three four")) + 1.0f;
    ASSERT_GT(Width("one two three"), width);
    const TextLayout layout = LayOut("one two three four", width);
    EXPECT_EQ(Lines(layout), (std::vector<std::string>{"one two", "three four"}));
    for (float w : layout.lineWidths) EXPECT_LE(w, width);
    EXPECT_FLOAT_EQ(layout.Height(), 2.0f * layout.lineHeight);
    EXPECT_GT(layout.lineHeight, 30.0f);
}

TEST_F(TextLayoutTest, CutsAWordWiderThanTheLine) {
    const float width = Width("abcde") + 1.0f;
    const TextLayout layout = LayOut("xy abcdefghijkl", width);
    const std::vector<std::string> lines = Lines(layout);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "xy");
    EXPECT_EQ(lines[1], "abcde");
    std::string joined;
    // Where the later cuts fall depends on the letter widths, so only the joined pieces are
    // compared: no letter may be lost, repeated or moved.
    for (std::size_t i = 1; i < lines.size(); ++i) joined += lines[i];
    EXPECT_EQ(joined, "abcdefghijkl");
    for (float w : layout.lineWidths) EXPECT_LE(w, width);
}

TEST_F(TextLayoutTest, AnAddressWiderThanTheLineBreaksAfterItsSlashes) {
    const std::string address = "https://example.org/store/apps/details?id=org.example";
    const float width = Width("https://example.org/store/") + 1.0f;
    ASSERT_LT(Width("https://example.org/store/apps/"), width + Width("apps/"));
    const std::vector<std::string> lines = Lines(LayOut(address, width));
    EXPECT_EQ(lines, (std::vector<std::string>{"https://example.org/store/", "apps/",
                                               "details?id=org.example"}));
    // A part with no slash to break after is still cut where it overflows.
    const std::vector<std::string> cut = Lines(LayOut("ab/cdefghijklmnop", Width("cdefg") + 1.0f));
    ASSERT_GE(cut.size(), 3u);
    EXPECT_EQ(cut[0], "ab/");
    EXPECT_EQ(cut[1], "cdefg");
}

TEST_F(TextLayoutTest, KeepsLineBreaksOfTheTextAndNeverWrapsWithoutAWidth) {
    // A wrap width of 0 turns wrapping off, leaving only the breaks of the text itself, and a
    // blank line between two breaks is kept. Empty text gives no line at all, not one blank line.
    EXPECT_EQ(Lines(LayOut("first\n\nthird", 0.0f)),
              (std::vector<std::string>{"first", "", "third"}));
    EXPECT_EQ(Lines(LayOut("a long line that is not wrapped", 0.0f)).size(), 1u);
    EXPECT_TRUE(LayOut("", 100.0f).lineWidths.empty());
}

TEST_F(TextLayoutTest, ColourRunsKeepTheirColourAcrossLinesAndSitSideBySide) {
    const float width = Width("red words") + 1.0f;
    const TextLayout layout = LayOut("<color=#f44336>red words here</color> plain", width);
    EXPECT_EQ(Lines(layout), (std::vector<std::string>{"red words", "here plain"}));
    // Wrapping splits the coloured run in two, "red words" and "here", and the uncoloured " plain"
    // makes the third span, keeping its leading space.
    ASSERT_EQ(layout.spans.size(), 3u);
    EXPECT_TRUE(layout.spans[0].color.has_value());
    EXPECT_TRUE(layout.spans[1].color.has_value());
    EXPECT_EQ(layout.spans[1].text, "here");
    EXPECT_FALSE(layout.spans[2].color.has_value());
    EXPECT_EQ(layout.spans[2].text, " plain");
    // "here" starts its line, so its width alone is where the next span has to begin.
    EXPECT_FLOAT_EQ(layout.spans[2].x, layout.spans[1].width);
    // Without rich text the tags are letters like any other.
    EXPECT_GT(LayOut("<color=#f44336>x</color>", 0.0f, false).Width(), Width("x") * 5.0f);
}

}  // namespace
