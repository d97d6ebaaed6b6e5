// The colours of high contrast, over the pairs the game's screens draw: every label ends at 7:1
// on its backdrop, a pair that already reads so is left alone, and a label keeps its side (light
// labels stay light, dark ones dark) and its alpha.

#include "engine/render/HighContrast.h"

#include <gtest/gtest.h>

namespace {
using engine::Color;

TEST(HighContrast, EveryLabelReadsAtSevenToOneAndKeepsItsSide) {
    const struct {
        const char* pair;
        Color label;
        Color backdrop;
        bool untouched;
    } cases[] = {
        {"dark on white", {0x26, 0x32, 0x38, 0xFF}, {0xFF, 0xFF, 0xFF, 0xFF}, true},
        {"muted on the light grey", {0x54, 0x6E, 0x7A, 0xFF}, {0xEC, 0xEF, 0xF1, 0xFF}, false},
        {"white on indigo", {0xFF, 0xFF, 0xFF, 0xFF}, {0x3F, 0x51, 0xB5, 0xFF}, false},
        {"white on green", {0xFF, 0xFF, 0xFF, 0xFF}, {0x4C, 0xAF, 0x50, 0xFF}, false},
        {"white on amber", {0xFF, 0xFF, 0xFF, 0xFF}, {0xFF, 0xC1, 0x07, 0xFF}, false},
        {"dark on amber", {0x26, 0x32, 0x38, 0xFF}, {0xFF, 0xC1, 0x07, 0xFF}, true},
        {"red on white, half faded", {0xF4, 0x43, 0x36, 0x80}, {0xFF, 0xFF, 0xFF, 0xFF}, false},
        {"black on a dark grey", {0x00, 0x00, 0x00, 0xFF}, {0x45, 0x45, 0x45, 0xFF}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pair);
        const Color backdrop = engine::BackdropFor(c.backdrop, c.label);
        const Color label = engine::ReadableOn(c.label, backdrop);
        EXPECT_GE(Color::ContrastRatio(label.WithAlpha(255), backdrop), engine::HIGH_CONTRAST_RATIO)
            << label.ToHex() << " on " << backdrop.ToHex();
        EXPECT_EQ(label.a, c.label.a);
        if (c.untouched) {
            EXPECT_EQ(label, c.label);
            EXPECT_EQ(backdrop, c.backdrop);
        }
        const bool wasLighter = Color::ContrastRatio(c.label.WithAlpha(255), Color{0, 0, 0, 255}) >
                                Color::ContrastRatio(c.backdrop, Color{0, 0, 0, 255});
        const bool isLighter = Color::ContrastRatio(label.WithAlpha(255), Color{0, 0, 0, 255}) >
                               Color::ContrastRatio(backdrop, Color{0, 0, 0, 255});
        EXPECT_EQ(isLighter, wasLighter);
    }
}

TEST(HighContrast, OverSeesThroughTranslucentColours) {
    const Color scrim = engine::Over(Color{0, 0, 0, 204}, Color{0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(scrim, (Color{51, 51, 51, 255}));
}

}  // namespace
