/*
 * Walks the main menu with the keyboard through the whole booted game. Key presses move
 * ui::KeyboardFocus from button to button, the tests read the focused button's name, and the ring
 * object shows whether the focus is visible. Enter is then checked both on a ringed button and in
 * a dialog where nothing is ringed.
 */
#include "ui/KeyboardFocus.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "support/DailyWheel.h"
#include "support/GameHarness.h"

namespace {

using engine::Key;

class KeyboardFocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::WheelAlreadyOfferedToday();
        game.BootToMainMenu();
    }
    const ui::KeyboardFocus& Focus() { return *game.Find<ui::KeyboardFocus>("Canvas"); }
    std::string Focused() {
        const engine::Button* button = Focus().focused();
        // An empty name stands for no focus, which the tests compare against directly.
        return button ? button->gameObject().name() : "";
    }
    // The buttons Tab visits, in order, until it comes back to the first.
    std::vector<std::string> TabCycle() {
        std::vector<std::string> visited;
        game.PressKey(Key::Tab);
        // The first name is taken after one Tab, and the loop ends when it comes round again. The
        // limit of 40 stops a cycle that does not return to it. With no button to focus, the
        // result is a single empty name.
        for (const std::string first = Focused(); visited.size() < 40;) {
            visited.push_back(Focused());
            game.PressKey(Key::Tab);
            if (Focused() == first) break;
        }
        return visited;
    }
    float Scale(const std::string& path) {
        return game.FindObject(path)->rectTransform().localScale.x;
    }

    testing_support::GameHarness game;
};

TEST_F(KeyboardFocusTest, TabVisitsTheButtonsATapReachesAndTheRingFollows) {
    EXPECT_FALSE(game.IsActive("Canvas/FocusRing"));
    const std::vector<std::string> cycle = TabCycle();
    const std::vector<std::string> expected = {"ShopButton",    "PlayButton",    "IQTestButton",
                                               "RiddlesButton", "OptionsButton", "StatsButton",
                                               "CreditsButton", "ShareButton"};
    // Compared as sets because the order is not fixed here; the equal count below then rules out a
    // button visited twice.
    EXPECT_EQ(std::set<std::string>(cycle.begin(), cycle.end()),
              std::set<std::string>(expected.begin(), expected.end()));
    EXPECT_EQ(cycle.size(), expected.size()) << "closed panels' buttons are not reachable";
    EXPECT_TRUE(game.IsActive("Canvas/FocusRing"));

    // Back the other way, with Shift+Tab or the arrows.
    const std::string here = Focused();
    game.PressKey(Key::Right);
    EXPECT_NE(Focused(), here);
    game.PressKey(Key::BackTab);
    EXPECT_EQ(Focused(), here);
    game.PressKey(Key::Down);
    game.PressKey(Key::Up);
    EXPECT_EQ(Focused(), here);
}

TEST_F(KeyboardFocusTest, EnterPressesTheRingedButtonOrTheOnlyButtonOfADialog) {
    // Twenty presses are more than two rounds of the eight buttons, so a missing one ends in the
    // assertion instead of an endless loop.
    for (int presses = 0; presses < 20 && Focused() != "ShopButton"; ++presses)
        game.PressKey(Key::Tab);
    ASSERT_EQ(Focused(), "ShopButton");
    game.PressKey(Key::Enter);
    game.Advance(0.5f);
    EXPECT_TRUE(game.IsActive("Canvas/ShopPan")) << "the balance opens the shop";
    game.PressBack();
    game.Advance(1.0f);
    EXPECT_FALSE(game.IsActive("Canvas/ShopPan"));

    game.Click("Canvas/CreditsButton");
    game.Advance(0.5f);
    ASSERT_EQ(Scale("Canvas/CreditsPanel"), 1.0f);
    EXPECT_EQ(Focused(), "") << "the ring left the button the panel covers";
    game.PressKey(Key::Enter);
    game.Advance(0.5f);
    // Nothing was focused, so Enter must have pressed the panel's own button, and scale 0 shows
    // the panel closed.
    EXPECT_EQ(Scale("Canvas/CreditsPanel"), 0.0f);
}

}  // namespace
