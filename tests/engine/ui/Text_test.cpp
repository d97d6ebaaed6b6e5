// The width a label needs on one line, measured with the game's font in a run without a window.

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "support/GameHarness.h"

namespace {

class PreferredWidth : public ::testing::Test {
protected:
    float Width(const std::string& text, float size = 32.0f, bool bold = false, bool rich = true) {
        engine::Text label;
        label.Set(text);
        label.fontSize = size;
        label.bold = bold;
        label.richText = rich;
        return label.PreferredWidth();
    }

    testing_support::GameHarness game{
        {.registerGameScreens = false}};  // no window, only the data folder
};

TEST_F(PreferredWidth, GrowsWithTheTextAndTheSize) {
    EXPECT_EQ(Width(""), 0.0f);
    const float word = Width("Coins");
    EXPECT_GT(word, 32.0f);  // five letters of a 32-unit font
    EXPECT_LT(word, 5 * 32.0f);
    EXPECT_GT(Width("Coins and hearts"), 2.5f * word);
    EXPECT_NEAR(Width("Coins", 64.0f), 2.0f * word, 0.05f * word);
    EXPECT_GT(Width("Coins", 32.0f, true), word);
}

TEST_F(PreferredWidth, IgnoresTagsAndTakesTheWidestLine) {
    EXPECT_FLOAT_EQ(Width("Solution :   <color=\"#f44336\">2000</color>"),
                    Width("Solution :   2000"));
    EXPECT_GT(Width("<color=#f44336>2000</color>", 32.0f, true, false), Width("2000"));
    EXPECT_FLOAT_EQ(Width("a much longer first line\nshort"), Width("a much longer first line"));
}

TEST_F(PreferredWidth, HandlesAccentedLetters) {
    EXPECT_GT(Width("Français"), Width("Fran"));
    EXPECT_NEAR(Width("é"), Width("e"), 1.0f);
}

}  // namespace
