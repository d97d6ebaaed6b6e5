/*
 * Drives the shop and its purchase dialog on a small screen of their own, with a scriptable ad
 * network and a player who has 500 coins. Pressing the watch button leads to a rewarded video; its
 * end pays into the game data at once and opens the dialog, which types its message letter by
 * letter. The labels follow later, the shop's own when the dialog closes and the screen's when the
 * shop closes. The tests therefore check the stored coins and the shown amounts separately, and
 * advance the frames between the two.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/DataController.h"
#include "core/LocalizationManager.h"
#include "economy/CoinsDisplay.h"
#include "economy/PurchaseDialog.h"
#include "economy/ShopPanManager.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/LevelWidgets.h"
#include "screens/ShopWidgets.h"
#include "screens/Theme.h"
#include "support/GameHarness.h"
#include "ui/Hierarchy.h"
#include "ui/Toast.h"

namespace {

constexpr int SHOP_SCREEN = 40;

// A screen with a balance label, a toast and a plain shop, over the real long-lived object (its
// ad wrapper drives the harness's scriptable network). The player has 500 coins.
class ShopTest : public testing::Test {
protected:
    // The order matters: the boot comes first, then the coins are set, and only then is the screen
    // loaded, so its labels start at 500. The last 0.8 s let the shop finish popping in before a
    // test clicks inside it.
    ShopTest() {
        game.scene().RegisterScreen(SHOP_SCREEN, [](engine::Scene& scene) {
            engine::GameObject& canvas = theme::MakeCanvas(scene);
            canvas.AddComponent<engine::Canvas>();
            canvas.AddComponent<ui::Hierarchy>();
            economy::CoinsDisplay& balance = screens::level::MakeCoinsDisplay(canvas);
            // The shop is handed the screen's balance label, the one at Canvas/Coins that stays at
            // the old amount until the shop has closed.
            screens::MakeShop<economy::ShopPanManager>(canvas, &balance);
            engine::GameObject& toastObject = canvas.CreateChild("Toast");
            toastObject.AddComponent<engine::Image>();
            auto& toast = toastObject.AddComponent<ui::Toast>();
            toast.ToastIcon = &toastObject.CreateChild("Icon").AddComponent<engine::Image>();
            toast.ToastDescription = &toastObject.CreateChild("Text").AddComponent<engine::Text>();
        });
        game.BootToTexts();
        core::DataController::Instance()->gameData.coins = 500;
        game.LoadScreen(SHOP_SCREEN);
        shop = game.Find<economy::ShopPanManager>("Canvas/ShopPan");
        dialog = game.Find<economy::PurchaseDialog>("Canvas/PurchaseDialog");
        shop->OpenShop();
        game.Advance(0.8f);
    }

    static std::string Text(const char* key) {
        return core::LocalizationManager::Instance()->LabelText(key);
    }
    std::string Shown(const std::string& path) { return game.Find<engine::Text>(path)->text; }
    int Coins() const { return core::DataController::Instance()->gameData.coins; }
    std::string TypedMessage() { return dialog->purchaseDescriptionText->text; }
    // Runs frames until the dialog has popped in, which types the first character at once.
    void ArriveAndTypeTheFirstCharacter() {
        // Gives the dialog up to a second to arrive and stops on the first frame with text, which
        // later waits are timed from. The size is in bytes, so a message used here has to begin
        // with a one-byte character.
        ASSERT_TRUE(game.AdvanceUntil([this] { return !TypedMessage().empty(); }, 1.0f));
        ASSERT_EQ(TypedMessage().size(), 1u);
    }

    testing_support::GameHarness game;
    economy::ShopPanManager* shop = nullptr;
    economy::PurchaseDialog* dialog = nullptr;
};

TEST_F(ShopTest, AVideoWatchedToItsEndPaysOneHundredCoinsAndSaysSo) {
    game.Click("Canvas/ShopPan/Items/VideoItem/Card/WatchButton");
    // The toast and the video both follow from the click alone, because the harness's network
    // completes its loads at once unless told otherwise.
    EXPECT_EQ(Shown("Canvas/Toast/Text"), Text("r_loading"));
    ASSERT_TRUE(game.ads().rewardedVideoShowing());

    game.ads().FinishRewardedVideo();
    EXPECT_EQ(Coins(), 600);
    EXPECT_EQ(game.Plays("sounds/coins.wav"), 1);
    EXPECT_TRUE(dialog->gameObject().activeSelf());
    EXPECT_EQ(Shown("Canvas/PurchaseDialog/Content/CoinsRow/Amount"), "100");

    // The balances catch up when the dialog and then the shop have gone.
    game.Advance(0.5f + 0.1f * static_cast<float>(Text("r_success").size()));
    // The game data already holds 600 here, yet the header still reads 500 behind the open dialog.
    EXPECT_EQ(Shown("Canvas/ShopPan/Header/Coins/Amount"), "500");
    game.Click("Canvas/PurchaseDialog/Content/OkRow/OkButton");
    game.Advance(1.0f);
    EXPECT_EQ(Shown("Canvas/ShopPan/Header/Coins/Amount"), "600");
    EXPECT_EQ(Shown("Canvas/Coins/Amount"), "500");
    game.Click("Canvas/ShopPan/CloseButton");
    game.Advance(1.5f);
    EXPECT_FALSE(shop->gameObject().activeSelf());
    EXPECT_EQ(Shown("Canvas/Coins/Amount"), "600");
}

TEST_F(ShopTest, ReopenedAfterCoinsWereSpentItShowsTheBalanceOfNow) {
    game.Click("Canvas/ShopPan/CloseButton");
    game.Advance(1.0f);
    // Coins are spent while the shop is closed, without telling it; only a fresh read on opening
    // can show 320 instead of 500.
    core::DataController::Instance()->gameData.coins = 320;
    shop->OpenShop();
    game.Advance(0.8f);
    EXPECT_EQ(Shown("Canvas/ShopPan/Header/Coins/Amount"), "320");
}

TEST_F(ShopTest, WithNoVideoReadyItSaysSoAndPaysNothing) {
    // Automatic loading is turned off and the load failed before the click, so the button is
    // pressed with no video ready.
    game.ads().SetLoadsCompleteAtOnce(false);
    game.ads().FailRewardedLoad("no fill");
    game.Click("Canvas/ShopPan/Items/VideoItem/Card/WatchButton");
    EXPECT_EQ(Shown("Canvas/Toast/Text"), Text("r_fail"));
    EXPECT_EQ(Coins(), 500);
    EXPECT_FALSE(dialog->gameObject().activeSelf());
}

TEST_F(ShopTest, AVideoLeftEarlyPaysNothing) {
    game.Click("Canvas/ShopPan/Items/VideoItem/Card/WatchButton");
    game.ads().CloseRewardedVideo();
    // Half a second is left for a late reward or dialog to turn up before both are ruled out.
    game.Advance(0.5f);
    EXPECT_EQ(Coins(), 500);
    EXPECT_FALSE(dialog->gameObject().activeSelf());
}

TEST_F(ShopTest, AMessageOfTwentyFiveCharactersIsWholeTwoAndAHalfSecondsAfterTheDialogArrives) {
    const std::string message = "Vous gagnez cent pièces !";  // 25 characters, one of two bytes
    dialog->ShowPurchaseDialog(100, message);
    EXPECT_EQ(TypedMessage(), "");
    ArriveAndTypeTheFirstCharacter();
    // At 0.1 s a character after the first, the 25th is due about 2.4 s after arrival: still
    // missing when this loop ends at 2.3 s, there once 0.2 s more have passed.
    for (float typed = 0.0f; typed < 2.3f; typed += game.step()) {
        const std::string shown = TypedMessage();
        ASSERT_EQ(message.compare(0, shown.size(), shown), 0) << shown;
        // Looks at the first byte not yet shown. In UTF-8 a byte of the form 10xxxxxx continues a
        // letter: with only the C3 of "è" (C3 A8) shown, the next byte A8 & C0 gives 80, and the
        // test fails.
        ASSERT_NE(static_cast<unsigned char>(message[shown.size()]) & 0xC0, 0x80)
            << "half a letter: " << shown;
        game.Frames(1);
    }
    EXPECT_NE(TypedMessage(), message);
    game.Advance(0.2f);
    EXPECT_EQ(TypedMessage(), message);
}

TEST_F(ShopTest, AnEarlyOkLeavesAPartialMessageThatTheNextOpeningClears) {
    dialog->ShowPurchaseDialog(100, "You have earned 100 coins");
    ArriveAndTypeTheFirstCharacter();
    game.Advance(1.0f);
    game.Click("Canvas/PurchaseDialog/Content/OkRow/OkButton");
    game.Advance(0.5f);  // typing goes on while the dialog pops out, then stops
    const std::string partial = TypedMessage();
    game.Advance(1.0f);
    EXPECT_EQ(TypedMessage(), partial);
    // One character on arrival and ten in the next second make at least 11. The half second of
    // popping out adds about five, well short of the full 25.
    EXPECT_GE(partial.size(), 11u);
    EXPECT_LT(partial.size(), 25u);

    dialog->ShowPurchaseDialog(100, "Again");
    // Read before any frame runs: opening itself has to empty the text, or the old message would
    // stay on view while the dialog pops in.
    EXPECT_EQ(TypedMessage(), "");
    ArriveAndTypeTheFirstCharacter();
    game.Advance(0.5f);
    EXPECT_EQ(TypedMessage(), "Again");
}

}  // namespace
