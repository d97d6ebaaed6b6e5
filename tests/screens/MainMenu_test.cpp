/*
 * Drives the main menu by clicks, keys and simulated time, and checks where its buttons lead, what
 * the header shows and in which language it opens. The fixture boots straight to the menu; tests
 * that need other screens, text size or language build their own harness, because those settings
 * must be in place before the menu is built. Screens are compared by number: 0 is start-up, 1 the
 * menu and 2 the selection screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/DataController.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/ReadingAids.h"
#include "engine/ui/Text.h"
#include "screens/MainMenuScreen.h"
#include "screens/StartupScreen.h"
#include "support/CanvasRect.h"
#include "support/DailyWheel.h"
#include "support/FullTextSize.h"
#include "support/GameHarness.h"
#include "ui/ReadingOptions.h"

namespace {

class MainMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the boot, so that the clicks meet the menu itself and not the daily wheel.
        testing_support::WheelAlreadyOfferedToday();
        game.BootToMainMenu();
    }
    int Taps() { return game.Plays("sounds/tap.wav"); }

    testing_support::GameHarness game;
};

TEST_F(MainMenuTest, PlayFadesToTheSelectionScreenWithAClick) {
    game.Click("Canvas/Modes/PlayButton");
    EXPECT_EQ(Taps(), 1);
    // The fade is checked from both sides: after 0.2 seconds the menu is still the current screen,
    // after 0.4 the selection screen has replaced it.
    game.Advance(0.2f);
    EXPECT_EQ(game.scene().currentScreen(), 1);
    game.Advance(0.2f);
    EXPECT_EQ(game.scene().currentScreen(), 2);
}

// A game of the start-up and menu screens alone, as before the other modes exist.
TEST(MainMenuAlone, ModesWithoutTheirScreenOpenTheComingSoonCard) {
    // Only screens 0 and 1 are registered, so the two modes have no screen to open and fall back
    // to the card. Both must be registered before the boot loads them.
    testing_support::GameHarness game{{.registerGameScreens = false}};
    game.scene().RegisterScreen(0, screens::BuildStartupScreen);
    game.scene().RegisterScreen(1, screens::BuildMainMenuScreen);
    testing_support::WheelAlreadyOfferedToday();
    game.BootToMainMenu();
    for (const char* mode : {"Canvas/Modes/IQTestButton", "Canvas/Modes/RiddlesButton"}) {
        SCOPED_TRACE(mode);
        game.Click(mode);
        game.Advance(0.4f);
        EXPECT_EQ(game.FindObject("Canvas/ComingSoonPanel")->rectTransform().localScale.x, 1.0f);
        EXPECT_EQ(game.Find<engine::Text>("Canvas/ComingSoonPanel/Title")->text, "Coming soon");
        game.Click("Canvas/ComingSoonPanel/OkButton");
        // A full second is longer than the fade to another screen takes, so a change set off by
        // either click would show by now.
        game.Advance(1.0f);
        EXPECT_EQ(game.scene().currentScreen(), 1);
    }
}

TEST_F(MainMenuTest, TheHeaderShowsTheBalanceFollowsItAndOpensTheShop) {
    EXPECT_EQ(game.TextOf("Canvas/ShopButton/Coins/Amount"), "1000");
    // Coins paid in by a panel of its own (the wheel, a share) reach the header too.
    core::DataController::Instance()->gameData.coins += 250;
    // Nothing tells the header about the change; it notices the new balance by itself and needs
    // this time to bring its number up to it.
    game.Advance(0.7f);
    EXPECT_EQ(game.TextOf("Canvas/ShopButton/Coins/Amount"), "1250");
    game.Click("Canvas/ShopButton");
    game.Advance(0.5f);
    EXPECT_TRUE(game.IsActive("Canvas/ShopPan"));
}

TEST(MainMenuBalance, AtTheLargestTextSizeAFourDigitBalanceKeepsItsSizeClearOfThePillsEnd) {
    testing_support::GameHarness game;
    // Written before screen 0 is loaded, so that the menu is laid out at one and a half times the
    // text size.
    engine::Prefs::SetInt(ui::TEXT_SIZE_KEY, 150);
    testing_support::WheelAlreadyOfferedToday();
    game.LoadScreen(0);
    game.Advance(1.5f);
    core::DataController::Instance()->gameData.coins = 1500;
    game.Advance(0.7f);
    const auto& amount = *game.Find<engine::Text>("Canvas/ShopButton/Coins/Amount");
    ASSERT_EQ(amount.text, "1500");
    testing_support::ExpectDrawnAtFullSize(amount, 1.5f);
    // The number ends where the pill's round end begins, not at its edge.
    const engine::Rect pill =
        testing_support::OnCanvas(*game.FindObject("Canvas/ShopButton/Coins"));
    const engine::Rect text = testing_support::OnCanvas(amount.gameObject());
    // The number is centred in its box, so its right end is the box's middle plus half the text's
    // width. A box at 100, 80 wide, with a text of 50 ends at 100 + (80 + 50) / 2 = 165.
    const float textRight = text.x + (text.width + amount.PreferredWidth()) / 2.0f;
    EXPECT_LE(textRight, pill.x + pill.width - 16.0f);
    engine::SetReadingAids({});
}

// One key has two meanings, told apart by whether a panel is open. The first press must shrink the
// panel to scale zero and leave the game running; the second finds no panel and ends the game.
TEST_F(MainMenuTest, TheBackKeyClosesAnOpenPanelFirstThenQuits) {
    game.Click("Canvas/StatsButton");
    game.Advance(0.4f);
    game.PressBack();
    game.Advance(0.4f);
    EXPECT_EQ(game.FindObject("Canvas/StatsPanel")->rectTransform().localScale.x, 0.0f);
    EXPECT_TRUE(game.app().isRunning());
    game.PressBack();
    game.Frames(1);
    EXPECT_FALSE(game.app().isRunning());
}

}  // namespace

namespace {

TEST(MainMenuLanguage, AFirstStartOnAFrenchSystemShowsTheMenuInFrench) {
    // Set before the harness exists, since the first start takes its language from the system.
    engine::Locale::Override("fr");
    testing_support::GameHarness game;
    game.BootToMainMenu();
    // Dropped before the checks, so no later test inherits it; the labels already built keep their
    // French text.
    engine::Locale::Override("");
    EXPECT_EQ(game.Find<engine::Text>("Canvas/Modes/PlayButton/Label")->text, "Jouer");
    EXPECT_EQ(game.Find<engine::Text>("Canvas/Modes/RiddlesButton/Label")->text, "Énigmes");
    EXPECT_FALSE(core::DataController::Instance()->gameData.langEn);
}

}  // namespace
