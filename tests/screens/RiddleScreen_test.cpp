// The riddle's question on the riddle screen keeps its size when it fits its card and shrinks,
// as any best-fit label, until a long one fits.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/TextFit.h"
#include "support/RiddleGame.h"

namespace {

using RiddleQuestion = riddle_testing::RiddleGameTest;

TEST_F(RiddleQuestion, AShortTextKeepsItsSizeAndALongOneShrinksUntilItFits) {
    Boot();
    OpenRiddle(0);
    engine::Text& question = *Riddle().questionTextHodler;
    const engine::Vec2 box = question.rectTransform().Size();
    std::string longRiddle;
    while (longRiddle.size() < 400) longRiddle += "a riddle that goes on and on ";
    for (const float scale : {0.5f, 0.625f}) {  // 360 and 450 pixels across
        SCOPED_TRACE(scale);
        question.Set("A short line");
        EXPECT_EQ(question.DrawnFontSize(box, scale), question.fontSize);
        question.Set(longRiddle);
        const float drawn = question.DrawnFontSize(box, scale);
        EXPECT_LT(drawn, question.fontSize);
        EXPECT_TRUE(engine::TextFits(question, question.text, drawn, box, scale));
    }
}

}  // namespace
