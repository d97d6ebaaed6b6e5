// Best fit: a label whose text is too long for its rectangle is drawn smaller, down to its
// minimum; a label that fits, or has no minimum, keeps its size; no word is ever cut to fit.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/TextFit.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "support/GameHarness.h"

namespace {

TEST(TextFit, ALabelShrinksOnlyAsFarAsItsTextNeedsAndNeverBelowItsMinimum) {
    testing_support::GameHarness game{{.registerGameScreens = false}};
    engine::Text& label = game.scene().CreateObject("Label").AddComponent<engine::Text>();
    label.fontSize = 42.0f;
    const engine::Vec2 box{300.0f, 60.0f};
    constexpr float SCALE = 0.5f;
    const struct {
        const char* text;
        bool wrap;
        float minimum;
        const char* expect;  // "same", "smaller" or "minimum"
    } cases[] = {
        {"Play", false, 28.0f, "same"},
        {"Symbol equations", false, 28.0f, "smaller"},
        {"Symbol equations", false, 0.0f, "same"},  // no best fit
        {"Symbol equations and many other puzzles", false, 28.0f, "minimum"},
        {"100000000000", true, 20.0f, "smaller"},  // shrunk whole rather than cut
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        label.text = c.text;
        label.wrap = c.wrap;
        label.minFontSize = c.minimum;
        const float drawn = label.DrawnFontSize(box, SCALE);
        const std::string expect = c.expect;
        if (expect == "same") {
            EXPECT_EQ(drawn, 42.0f);
        } else if (expect == "minimum") {
            EXPECT_EQ(drawn, c.minimum);
        } else {
            EXPECT_LT(drawn, 42.0f);
            EXPECT_GT(drawn, c.minimum);
            EXPECT_TRUE(engine::TextFits(label, label.text, drawn, box, SCALE));
            EXPECT_FALSE(engine::TextFits(label, label.text, drawn + 1.0f, box, SCALE));
        }
    }
}

}  // namespace
