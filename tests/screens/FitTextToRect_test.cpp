// A wrapped label that shrinks to stay inside its rectangle.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "screens/FitTextToRect.h"
#include "support/UiScreen.h"

namespace {

class FitTextToRectTest : public ui_testing::UiScreenTest {
protected:
    // The size is fixed at 400 by 200 and the font at 40 before the fitter is added, so 40 is the
    // size it starts from.
    void SetUp() override {
        Load([](engine::GameObject& canvas) {
            engine::GameObject& box = canvas.CreateChild("Box");
            box.rectTransform().sizeDelta = {400.0f, 200.0f};
            auto& text = box.AddComponent<engine::Text>();
            text.fontSize = 40.0f;
            text.text = "A short line";
            box.AddComponent<screens::FitTextToRect>();
        });
        label = &Get<engine::Text>("Canvas/Box");
    }
    // Points into the loaded scene, which owns the component; set anew for each test in SetUp.
    engine::Text* label = nullptr;
};

TEST_F(FitTextToRectTest, AShortTextKeepsItsSizeAndALongOneShrinksUntilItFits) {
    EXPECT_EQ(label->fontSize, 40.0f);
    // Each repeat adds 22 characters, so the loop stops after 11 of them, at 242.
    std::string riddle;
    while (riddle.size() < 240) riddle += "a riddle that goes on ";
    label->text = riddle;
    // One frame is enough for the fitter to notice the new text.
    game.Frames(1);
    EXPECT_LT(label->fontSize, 40.0f);
    EXPECT_LE(label->PreferredHeight(400.0f), 200.0f);
    // Back to a short text, back to the layout's size.
    label->text = "Short again";
    game.Frames(1);
    // The starting size has to be remembered; a fitter that could only shrink would stay small
    // here.
    EXPECT_EQ(label->fontSize, 40.0f);
}

}  // namespace
