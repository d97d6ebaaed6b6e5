// Rewarded sharing from the real main menu, over the harness's scriptable social network.

#include "economy/FacebookShare.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LocalizationManager.h"
#include "core/Settings.h"
#include "engine/platform/Clock.h"
#include "support/DailyWheel.h"
#include "support/MenuGame.h"

namespace {
using engine::ShareResult;

constexpr const char* PANEL = "Canvas/SharePanel";
constexpr const char* DIALOG = "Canvas/PurchaseDialog";

class FacebookShareTest : public menus_testing::MenuGameTest {
protected:
    void SetUp() override {
        // Has to come before Boot: a wheel still due today pops in over the menu about a second
        // after it appears, in the middle of these tests.
        testing_support::WheelAlreadyOfferedToday();
        Boot();
        game.SetConnected(false);
        // The balance before the test acts; the tests check payments as differences from it,
        // whatever the save starts with.
        coins = Save().coins;
    }
    // Hidden until the first reward, at scale 0 once it has popped away.
    bool DialogShown() { return Active(DIALOG) && Scale(DIALOG) == 1.0f; }
    void Connected(bool on) { game.SetConnected(on); }
    // Panels and the dialog pop in and out by scaling, so 1 means fully open and 0 fully gone. The
    // path has to exist, as the result of the search is used unchecked.
    float Scale(const std::string& path) {
        return game.FindObject(path)->rectTransform().localScale.x;
    }
    // Expected texts are looked up by key, so the tests hold in whichever language the game runs.
    static std::string Localized(const char* key) {
        return core::LocalizationManager::Instance()->LabelText(key);
    }
    // From the menu's share button to the share sheet, logged in on the way when asked.
    void ShareUpToTheSheet() {
        // The network has to be back before the click, since offline the menu's button only raises
        // a toast. A player who is still logged in gets no log-in request, so that step is
        // conditional.
        Connected(true);
        game.Click("Canvas/ShareButton");
        game.Advance(0.5f);
        ASSERT_EQ(Scale(PANEL), 1.0f);
        game.Click("Canvas/SharePanel/ShareButton");
        if (game.social().logInPending()) game.social().CompleteLogIn(true);
        ASSERT_TRUE(game.social().sharePending());
    }

    int coins = 0;
};

TEST_F(FacebookShareTest, WithoutConnectivityOnlyTheToastShows) {
    Connected(false);
    // The boot itself logs an "Init" call; with it cleared, an empty list at the end proves that
    // the click reached the social network with nothing.
    game.social().ClearCalls();
    game.Click("Canvas/ShareButton");
    game.Advance(0.5f);
    EXPECT_EQ(Text("Canvas/Toast/Text"), Localized("check_ic"));
    EXPECT_EQ(Scale(PANEL), 0.0f);
    EXPECT_TRUE(game.social().calls().empty());
}

TEST_F(FacebookShareTest, ACompletedShareOfTheStorePagePaysTwoHundredOnceADay) {
    engine::LocalDateTime now{2026, 12, 24, 20, 0, 0};
    engine::Clock::SetOverride(&now);
    ASSERT_EQ(game.social().calls(), std::vector<std::string>{"Init"});
    game.social().CompleteInit();
    game.social().ClearCalls();
    ShareUpToTheSheet();
    // "Init" was cleared above, so this is the exact order of calls from the menu to the sheet.
    // The last field of the shared link is empty.
    EXPECT_EQ(game.social().calls(),
              (std::vector<std::string>{
                  "ActivateApp", "LogIn public_profile",
                  "ShareLink " + core::Settings::Current().storePageAddress + " | Tavrin | "}));
    // A default result, with no cancellation, error or post identifier, is what counts as a
    // completed share. The 200 coins are checked before another frame runs: payment does not wait
    // for the dialog.
    game.social().CompleteShare(ShareResult{});
    EXPECT_EQ(Save().coins, coins + 200);
    EXPECT_EQ(SavedCoins(), coins + 200);
    game.Advance(0.5f);
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(Text("Canvas/PurchaseDialog/Content/CoinsRow/Amount"), "200");
    // The message is typed at 0.1 s a character. size() counts bytes, so a text with accented
    // letters only makes this wait longer than needed, never too short.
    game.Advance(0.1f * static_cast<float>(Localized("f_success").size()));
    EXPECT_EQ(Text("Canvas/PurchaseDialog/Content/MessageRow/Message"), Localized("f_success"));
    game.Click("Canvas/PurchaseDialog/Content/OkRow/OkButton");
    game.Advance(1.0f);
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(Text("Canvas/SharePanel/Coins/Amount"), std::to_string(coins + 200));

    // Still logged in: the second share goes straight to the sheet, and is thanked for free.
    game.Click("Canvas/SharePanel/ShareButton");
    ASSERT_TRUE(game.social().sharePending());
    game.social().CompleteShare(ShareResult{});
    game.Advance(0.5f);
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(Text("Canvas/Toast/Text"), Localized("f_thanks_today"));
    EXPECT_EQ(Save().coins, coins + 200);

    // Moves the clock by 86,400 s, to 20:00 on 25 December. The reward is due again, and the total
    // becomes 200 + 0 + 200 = 400 over the starting balance.
    now = engine::Clock::AddSeconds(now, 24LL * 60 * 60);  // the next day
    engine::Clock::SetOverride(&now);
    game.Advance(3.0f);
    game.Click("Canvas/SharePanel/ShareButton");
    ASSERT_TRUE(game.social().sharePending());
    game.social().CompleteShare(ShareResult{});
    game.Advance(0.5f);
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(Save().coins, coins + 400);
    EXPECT_EQ(SavedCoins(), coins + 400);
    engine::Clock::SetOverride(nullptr);
}

TEST_F(FacebookShareTest, ReopenedAfterCoinsWereWonThePanelShowsTheBalanceOfNow) {
    Connected(true);
    game.Click("Canvas/ShareButton");
    game.Advance(0.5f);
    EXPECT_EQ(Text("Canvas/SharePanel/Coins/Amount"), std::to_string(coins));
    game.PressBack();
    game.Advance(1.5f);
    ASSERT_EQ(Scale(PANEL), 0.0f);
    // The save is changed directly while the panel is closed, so the new amount can only appear if
    // opening the panel reads the balance again.
    Save().coins += 500;
    Connected(true);
    game.Click("Canvas/ShareButton");
    game.Advance(0.6f);
    EXPECT_EQ(Text("Canvas/SharePanel/Coins/Amount"), std::to_string(coins + 500));
}

TEST_F(FacebookShareTest, AShareThatDidNotCompleteOrARefusedLogInSaysSoAndPaysNothing) {
    // Each row that logs in sets a single field of the share result and leaves the others at their
    // defaults, so each field alone is shown to block the reward. `toast` is a text key; `share`
    // is not used when the log-in is refused.
    const struct Case {
        const char* name;
        bool logIn;
        ShareResult share;
        const char* toast;
    } cases[] = {
        {"cancelled", true, {.cancelled = true}, "f_fail"},
        {"an error", true, {.error = "network"}, "f_fail"},
        {"a post identifier", true, {.postId = "123"}, "f_fail"},
        {"log-in refused", false, {}, "f_login"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All the cases share one booted game, and the log-in of one would carry over to the next;
        // logging out makes each start with a log-in request.
        game.social().SetLoggedIn(false);
        Connected(true);
        game.Click("Canvas/ShareButton");
        game.Advance(0.5f);
        game.Click("Canvas/SharePanel/ShareButton");
        ASSERT_TRUE(game.social().logInPending());
        game.social().CompleteLogIn(c.logIn);
        // After a refused log-in there is no sheet to complete, and the check below then proves
        // that none was opened.
        if (c.logIn) game.social().CompleteShare(c.share);
        EXPECT_FALSE(game.social().sharePending());
        game.Advance(0.5f);
        EXPECT_EQ(Text("Canvas/Toast/Text"), Localized(c.toast));
        EXPECT_FALSE(DialogShown());
        EXPECT_EQ(Save().coins, coins);
        // The panel stays open for another try; the close button puts it away.
        EXPECT_EQ(Scale(PANEL), 1.0f);
        game.Click("Canvas/SharePanel/CloseButton");
        game.Advance(1.5f);
    }
}

}  // namespace
