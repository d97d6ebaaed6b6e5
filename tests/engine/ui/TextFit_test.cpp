// Best fit: a label whose text is too long for its rectangle is drawn smaller, down to its
// minimum; a label that fits, or has no minimum, keeps its size; no word is ever cut to fit. A
// larger reading text size grows a label as far as its rectangle has room, never below its size.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/ReadingAids.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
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
        label.Set(c.text);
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

TEST(TextFit, ALargerTextSizeGrowsALabelWhereItHasRoomAndNeverBelowItsOwnSize) {
    testing_support::GameHarness game{{.registerGameScreens = false}};
    engine::Text& label = game.scene().CreateObject("Label").AddComponent<engine::Text>();
    label.fontSize = 30.0f;
    label.wrap = false;
    const engine::Vec2 box{300.0f, 80.0f};
    constexpr float SCALE = 0.5f;
    const struct {
        const char* text;
        float scale;
        float minimum;
        const char* expect;  // "scaled", "between", "own" or "minimum"
    } cases[] = {
        {"Play", 1.5f, 0.0f, "scaled"},  // room to spare, even without best fit
        {"Play", 1.25f, 20.0f, "scaled"},
        {"Symbol equations", 1.5f, 0.0f, "between"},       // grows until the width is used
        {"Symbol equations and more", 1.5f, 0.0f, "own"},  // no room: as at 100 %
        {"Symbol equations and many other puzzles", 1.5f, 20.0f, "minimum"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.scale));
        engine::SetReadingAids({c.scale, false});
        label.Set(c.text);
        label.minFontSize = c.minimum;
        const float drawn = label.DrawnFontSize(box, SCALE);
        const std::string expect = c.expect;
        if (expect == "scaled") {
            EXPECT_FLOAT_EQ(drawn, 30.0f * c.scale);
        } else if (expect == "own") {
            EXPECT_EQ(drawn, 30.0f);
        } else if (expect == "minimum") {
            EXPECT_EQ(drawn, c.minimum);
        } else {
            EXPECT_GT(drawn, 30.0f);
            EXPECT_LT(drawn, 30.0f * c.scale);
            EXPECT_TRUE(engine::TextFits(label, label.text, drawn, box, SCALE));
            EXPECT_FALSE(engine::TextFits(label, label.text, drawn + 1.0f, box, SCALE));
        }
    }
    engine::SetReadingAids({});
    EXPECT_EQ(label.DrawnFontSize(box, SCALE), 20.0f) << "back at 100 %, measured again";
}

}  // namespace
