/*
 * Checks a small message box that grows, stays for a moment, shrinks and hides itself. The fixture
 * builds the toast with its icon and label and reaches it through the shared instance. Each test
 * shows a message, advances the game clock and looks at the scale, the width and the active flag.
 * The timing checks add up their steps from the first call, so changing one step shifts the ones
 * after it.
 */
#include "ui/Toast.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/UiScreen.h"

namespace {

// A toast with an icon and a one-line message, at scale 0 until shown.
class ToastTest : public ui_testing::UiScreenTest {
protected:
    void SetUp() override {
        Load([](engine::GameObject& canvas) {
            engine::GameObject& object = canvas.CreateChild("Toast");
            object.rectTransform().sizeDelta = {400, 120};
            object.rectTransform().localScale = {0, 0};
            object.AddComponent<engine::Image>();
            auto& toast = object.AddComponent<ui::Toast>();
            toast.ToastIcon = &object.CreateChild("Icon").AddComponent<engine::Image>();
            auto& label = object.CreateChild("Description").AddComponent<engine::Text>();
            // Without wrapping the preferred width grows with the text, which the width test
            // relies on.
            label.wrap = false;
            toast.ToastDescription = &label;
        });
        toast = ui::Toast::Instance();
        rect = &Object("Canvas/Toast").rectTransform();
    }
    bool Shown() { return Object("Canvas/Toast").activeSelf(); }
    float Scale() const { return rect->localScale.x; }

    ui::Toast* toast = nullptr;
    engine::RectTransform* rect = nullptr;
};

TEST_F(ToastTest, ItStartsHiddenAndIsAsWideAsItsMessagePlusThreeHundred) {
    EXPECT_FALSE(Shown());
    toast->SetupAndShow("sprites/clock.svg", "+ 15 s");
    const float shortWidth = rect->sizeDelta.x;
    EXPECT_FLOAT_EQ(shortWidth, toast->ToastDescription->PreferredWidth() + 300.0f);
    // Makes sure that the label really measured something: a preferred width of 0 would pass the
    // check above.
    EXPECT_GT(shortWidth, 300.0f);
    EXPECT_FLOAT_EQ(rect->sizeDelta.y, 120.0f);
    toast->SetupAndShow("sprites/clock.svg", "The video is not available right now");
    EXPECT_GT(rect->sizeDelta.x, shortWidth);
}

TEST_F(ToastTest, ItGrowsStaysAboutASecondAndIsGoneAfterOneAndAThirdSeconds) {
    toast->SetupAndShow("sprites/heart.svg", "50 / 50");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(toast->ToastIcon->sprite, "sprites/heart.svg");
    EXPECT_EQ(toast->ToastDescription->text, "50 / 50");
    game.Advance(0.3f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    game.Advance(0.6f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    game.Advance(0.3f);  // shrinking since 1 s
    EXPECT_LT(Scale(), 1.0f);
    EXPECT_TRUE(Shown());
    // The steps now add up to 1.35 s, just past the end at one and a third seconds.
    game.Advance(0.15f);
    EXPECT_FALSE(Shown());
}

TEST_F(ToastTest, ASecondMessageReplacesTheFirstAtOnceButEndsOnTheFirstOnesSchedule) {
    toast->SetupAndShow("", "first");
    game.Advance(0.5f);
    toast->SetupAndShow("", "second");
    EXPECT_EQ(toast->ToastDescription->text, "second");
    game.Advance(0.6f);  // 1.1 s after the first call: the first sequence is shrinking
    EXPECT_LT(Scale(), 1.0f);
    game.Advance(0.25f);  // 1.35 s
    EXPECT_FALSE(Shown());
    // Counted from its own call at 0.5 s, the second sequence would have ended near 1.83 s; at
    // 2.35 s the toast must still be hidden.
    game.Advance(1.0f);
    EXPECT_FALSE(Shown()) << "the second sequence ended with the first";
}

TEST_F(ToastTest, ASecondToastOnTheScreenRemovesItself) {
    Object("Canvas").CreateChild("Another").AddComponent<ui::Toast>();
    game.Frames(1);
    EXPECT_EQ(ui::Toast::Instance(), toast);
    EXPECT_EQ(game.FindObject("Canvas/Another"), nullptr);
}

}  // namespace
