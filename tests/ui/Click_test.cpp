/*
 * Drives ui::Click on one 200 by 100 button through presses and releases. SetUp builds the button
 * and subscribes a counter to its click event, and the tests then compare the counter and the
 * object's scale after letting the animation run.
 */
#include "ui/Click.h"

#include "engine/ui/Image.h"
#include "support/UiScreen.h"

namespace {

class ClickTest : public ui_testing::UiScreenTest {
protected:
    void SetUp() override {
        Load([](engine::GameObject& canvas) {
            engine::GameObject& button = canvas.CreateChild("Button");
            button.rectTransform().sizeDelta = {200, 100};
            button.AddComponent<engine::Image>();
            button.AddComponent<ui::Click>();
        });
        click = &Get<ui::Click>("Canvas/Button");
        click->clickEvent.Subscribe([this] { ++clicks; });
        rect = &Object("Canvas/Button").rectTransform();
    }
    ui::Click* click = nullptr;
    engine::RectTransform* rect = nullptr;
    int clicks = 0;
};

TEST_F(ClickTest, PressingShrinksTheObjectAndReleasingGrowsItBackAndClicks) {
    click->clickAnimation = true;
    Press("Canvas/Button");
    game.Advance(0.2f);
    EXPECT_FLOAT_EQ(rect->localScale.x, 0.8f);
    // The press alone does not count; the event fires on the release.
    EXPECT_EQ(clicks, 0);
    Release("Canvas/Button");
    EXPECT_EQ(clicks, 1);
    game.Advance(0.2f);
    EXPECT_FLOAT_EQ(rect->localScale.x, 1.0f);
}

// The flag stays at its default here. The scale is set to half by hand, so the return to 1 can
// only come from the release.
TEST_F(ClickTest, WithoutTheAnimationPressingKeepsTheSizeButReleasingStillRestoresIt) {
    Press("Canvas/Button");
    game.Advance(0.2f);
    EXPECT_FLOAT_EQ(rect->localScale.x, 1.0f);
    rect->localScale = {0.5f, 0.5f};  // left small by something else
    Release("Canvas/Button");
    game.Advance(0.2f);
    EXPECT_FLOAT_EQ(rect->localScale.y, 1.0f);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
