/*
 * Checks a switch made of a pill and a disk that slides between two ends while the pill changes
 * colour. A tap goes through the button to the toggle, which flips its state, raises an event and
 * starts the slide. The fixture collects the events in a vector, so the tests can tell a tap from
 * a silent refresh.
 */
#include "ui/ToggleButton.h"

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/UiScreen.h"

namespace {

constexpr engine::Color ON{0x4C, 0xAF, 0x50, 0xFF};
constexpr engine::Color OFF{0x9E, 0x9E, 0x9E, 0xFF};

// A 200-wide pill with an 80-wide disk resting at the off end.
class ToggleButtonTest : public ui_testing::UiScreenTest {
protected:
    void SetUp() override {
        Load([](engine::GameObject& canvas) {
            engine::GameObject& pill = canvas.CreateChild("Toggle");
            pill.rectTransform().sizeDelta = {200, 90};
            pill.AddComponent<engine::Image>().color = OFF;
            auto& toggle = pill.AddComponent<ui::ToggleButton>();
            toggle.backgroundColorOn = ON;
            toggle.backgroundColorOff = OFF;
            // The captured name is itself a reference, so the listener refers to the component and
            // not to a local that ends with this function.
            pill.AddComponent<engine::Button>().AddListener([&toggle] { toggle.OnClick(); });
            engine::GameObject& disk = pill.CreateChild("Disk");
            disk.rectTransform().sizeDelta = {80, 80};
            disk.rectTransform().anchoredPosition = {-80, 0};
            // The disk lies on top of the pill and would otherwise catch taps meant for the
            // button.
            disk.AddComponent<engine::Image>().raycastTarget = false;
        });
        toggle = &Get<ui::ToggleButton>("Canvas/Toggle");
        toggle->OnToggle.Subscribe([this](bool state) { raised.push_back(state); });
        disk = &Object("Canvas/Toggle/Disk").rectTransform();
        pill = &Get<engine::Image>("Canvas/Toggle");
    }
    ui::ToggleButton* toggle = nullptr;
    engine::RectTransform* disk = nullptr;
    engine::Image* pill = nullptr;
    std::vector<bool> raised;
};

TEST_F(ToggleButtonTest, ATapTurnsItOnSlidesTheDiskNearlyToTheOnEndAndTellsTheSubscribers) {
    // The on end is the disk's resting place mirrored: -80 becomes 80.
    EXPECT_EQ(toggle->positivePosition, (engine::Vec2{80, 0}));
    game.Click("Canvas/Toggle");
    EXPECT_TRUE(toggle->isToggleOn);
    EXPECT_EQ(raised, std::vector<bool>{true});
    game.Advance(0.5f);
    EXPECT_NEAR(disk->anchoredPosition.x, 80.0f, 2.0f);
    EXPECT_LT(disk->anchoredPosition.x, 80.0f) << "no final snap";
    EXPECT_NEAR(pill->color.g, ON.g, 2);
}

TEST_F(ToggleButtonTest, TwoQuickTapsEndAsItBeganWithTwoEvents) {
    game.Click("Canvas/Toggle");
    // No time passes between the taps, so the second one has to turn round a slide that has hardly
    // begun.
    game.Click("Canvas/Toggle");
    game.Advance(0.5f);
    EXPECT_FALSE(toggle->isToggleOn);
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    EXPECT_NEAR(disk->anchoredPosition.x, -80.0f, 2.0f);
}

TEST_F(ToggleButtonTest, RefreshShowsAStoredStateWithoutAnEvent) {
    toggle->RefreshToggleState(true);
    game.Advance(0.5f);
    EXPECT_NEAR(disk->anchoredPosition.x, 80.0f, 2.0f);
    // Repeating the same state must change nothing, since a refresh sets the state and does not
    // flip it.
    toggle->RefreshToggleState(true);
    game.Advance(0.5f);
    EXPECT_NEAR(disk->anchoredPosition.x, 80.0f, 2.0f);
    EXPECT_TRUE(raised.empty());
}

}  // namespace
