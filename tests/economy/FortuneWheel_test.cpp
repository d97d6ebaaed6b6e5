// The daily wheel on the real main menu: when it is offered (driven by the game clock and the
// preferences), how it spins and what it pays into the save.

#include "economy/FortuneWheelManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Random.h"
#include "support/MenuGame.h"

namespace {
using economy::FortuneWheelManager;
using engine::Clock;
using engine::LocalDateTime;
using engine::Prefs;

// The clock override takes the address of this value, which therefore has to outlive the fixture;
// at namespace scope it does.
constexpr LocalDateTime NOW{2026, 12, 24, 20, 0, 0};
constexpr const char* PANEL = "Canvas/WheelPanel";
constexpr const char* TURN = "Canvas/WheelPanel/TurnButton";
constexpr const char* EXIT = "Canvas/WheelPanel/ExitButton";

class FortuneWheelTest : public menus_testing::MenuGameTest {
public:
    // Set on construction so that the time is already frozen when a test boots the menu and the
    // offer is decided.
    FortuneWheelTest() { Clock::SetOverride(&NOW); }
    // The clock override and the random seed are global, so they are undone here to keep them out
    // of the tests that follow.
    ~FortuneWheelTest() override {
        Clock::SetOverride(nullptr);
        engine::Random::ClearGlobalSeed();
    }

protected:
    // Boots to the main menu with the preferences a previous run left ("" = no key).
    void BootWith(int firstTime, const std::string& playDate) {
        // With firstTime 0 and no date neither key is written, as on a fresh installation. With
        // firstTime set the date is written even when empty, so the key then exists without text.
        if (firstTime) Prefs::SetInt(FortuneWheelManager::WHEEL_FIRST_TIME_KEY, firstTime);
        if (!playDate.empty() || firstTime)
            Prefs::SetString(FortuneWheelManager::PLAY_DATE_KEY, playDate);
        Boot();
    }
    // A first start, with the wheel popped in.
    void BootToTheOpenWheel() {
        Boot();
        game.Advance(1.5f);
        ASSERT_EQ(Scale(PANEL), 1.0f);
    }
    float Scale(const std::string& path) {
        return game.FindObject(path)->rectTransform().localScale.x;
    }
    // The angle is not wrapped to one turn, so a finished spin reads as, say, -1950 rather than
    // -150.
    float WheelAngle() {
        return game.FindObject("Canvas/WheelPanel/Wheel/Circle")->rectTransform().rotation;
    }
    FortuneWheelManager& Wheel() { return *game.Find<FortuneWheelManager>(PANEL); }
    // Seeds the random draws so that the next sector drawn is `index` (angle 30 × (index + 1)).
    static void DrawNext(int index) {
        // Tries seeds from 1 upwards until the first draw gives the index. That trial uses up the
        // draw, so the same seed is set again to make the next draw repeat it. Call this right
        // before the spin, with no other draw in between, and only with an index that Range can
        // return, or the loop doesn't end.
        for (std::uint64_t seed = 1;; ++seed) {
            engine::Random::SetGlobalSeed(seed);
            if (engine::Random::Range(0, FortuneWheelManager::SECTOR_COUNT) == index) {
                engine::Random::SetGlobalSeed(seed);
                return;
            }
        }
    }
};

TEST_F(FortuneWheelTest, ItIsOfferedWhenAWholeDayHasPassedSinceTheLastPrize) {
    const struct Case {
        const char* name;
        int firstTime;
        std::string playDate;
        bool offered;
    } cases[] = {
        {"first start ever", 0, "", true},
        {"an hour later", 1, "2026-12-24T19:00:00", false},
        {"a second short of a day", 1, "2026-12-23T20:00:01", false},
        {"exactly 24 hours later", 1, "2026-12-23T20:00:00", true},
        {"a date in the future", 1, "2026-12-25T08:00:00", false},
        {"a day ahead", 1, "2026-12-25T20:00:00", false},
        {"more than a day in the future", 1, "2026-12-25T20:00:01", true},
        {"a year ahead", 1, "2027-12-24T20:00:00", true},
        {"a date in another culture's form", 1, "12/23/2026 8:00:00 PM", true},
        {"an empty date", 1, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::DeleteKey(FortuneWheelManager::WHEEL_FIRST_TIME_KEY);
        Prefs::DeleteKey(FortuneWheelManager::PLAY_DATE_KEY);
        BootWith(c.firstTime, c.playDate);
        game.Advance(1.5f);
        EXPECT_EQ(Scale(PANEL), c.offered ? 1.0f : 0.0f);
        EXPECT_EQ(Prefs::GetInt(FortuneWheelManager::WHEEL_FIRST_TIME_KEY), 1);
        // Not spent by the offer: an offered wheel leaves a date at least a day old.
        const std::string stored = Prefs::GetString(FortuneWheelManager::PLAY_DATE_KEY);
        if (c.offered) {
            EXPECT_LE(stored, "2026-12-23T20:00:00");
        } else {
            EXPECT_EQ(stored, c.playDate);
        }
    }
}

TEST_F(FortuneWheelTest, ItPopsInOneSecondAfterTheMenuWithItsSound) {
    Boot();
    game.Advance(0.9f);
    // The pop-in is still waiting for its one-second delay at 0.9 s; by 1.4 s it has started and
    // finished.
    EXPECT_EQ(Plays("sounds/tap.wav"), 0);
    game.Advance(0.5f);
    EXPECT_EQ(Scale(PANEL), 1.0f);
    EXPECT_EQ(Plays("sounds/tap.wav"), 1);
    EXPECT_EQ(Scale(TURN), 1.0f);
    // The exit stays hidden until a spin has paid, which leaves turning the wheel as the one way
    // on.
    EXPECT_EQ(Scale(EXIT), 0.0f);
}

// The menu's own back action quits the game: under the wheel it would lose the day's spin or,
// mid-spin, its prize.
TEST_F(FortuneWheelTest, TheBackKeyNeitherClosesTheWheelNorQuitsTheGameUntilItsExit) {
    BootToTheOpenWheel();
    const int coins = Save().coins;
    game.PressBack();
    game.Click(TURN);
    game.Advance(1.0f);
    // One second into a four-second spin, the moment at which quitting would cost the prize.
    game.PressBack();
    game.Advance(4.0f);
    EXPECT_FALSE(game.scene().quitRequested);
    EXPECT_EQ(Scale(PANEL), 1.0f);
    // The draw isn't seeded here, so the test can ask only for some prize, not for a certain
    // amount.
    EXPECT_GT(Save().coins, coins);

    game.Click(EXIT);
    game.Advance(1.0f);
    game.PressBack();
    EXPECT_TRUE(game.scene().quitRequested);
}

// Each sector shows the prize that is paid when it stops under the pointer.
TEST_F(FortuneWheelTest, EverySectorIsLabelledWithThePrizePaidThere) {
    Boot();
    for (int k = 0; k < FortuneWheelManager::SECTOR_COUNT; ++k) {
        // Sector k comes to rest at minus k sector angles. At 30 degrees each, k = 4 rests at
        // -120, so its label has to be turned by +120 for the sum below to be 0.
        const float restingAngle = -FortuneWheelManager::SECTOR_ANGLE * static_cast<float>(k);
        const engine::GameObject* label =
            game.FindObject("Canvas/WheelPanel/Wheel/Circle/Prize" + std::to_string(k));
        ASSERT_NE(label, nullptr);
        // Turned by the resting angle, the label stands upright at the top, under the pointer.
        EXPECT_FLOAT_EQ(label->rectTransform().rotation + restingAngle, 0.0f);
        EXPECT_EQ(Text(label->Path()),
                  std::to_string(FortuneWheelManager::PrizeAtRestingAngle(restingAngle)));
    }
}

TEST_F(FortuneWheelTest, ASpinTurnsFiveTimesAndASectorClockwiseAndPaysItsPrizeOnce) {
    const struct Case {
        int sector;
        float finalAngle;
        int prize;
    } cases[] = {{11, -2160.0f, 500}, {4, -1950.0f, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prize);
        Prefs::DeleteKey(FortuneWheelManager::WHEEL_FIRST_TIME_KEY);
        BootToTheOpenWheel();
        const int coins = Save().coins;
        const int stops = Plays("sounds/wheel_stop.wav");
        DrawNext(c.sector);
        game.Click(TURN);
        game.Advance(0.4f);
        EXPECT_EQ(Scale(TURN), 0.0f);
        // Half way through the smootherstep curve is half way round.
        game.Advance(1.6f);
        EXPECT_NEAR(WheelAngle(), c.finalAngle * 0.5f, 0.05f * -c.finalAngle);
        EXPECT_EQ(Save().coins, coins);
        EXPECT_EQ(Text("Canvas/WheelPanel/Text"),
                  "Your free spin of the day: spin the wheel and win coins!");

        game.Advance(2.1f);
        EXPECT_FLOAT_EQ(WheelAngle(), c.finalAngle);
        EXPECT_EQ(Wheel().GiveAwardByAngle(), c.prize);
        EXPECT_EQ(Save().coins, coins + c.prize);
        EXPECT_EQ(SavedCoins(), coins + c.prize);
        EXPECT_EQ(Plays("sounds/wheel_stop.wav"), stops + 1);
        game.Advance(0.6f);
        EXPECT_EQ(Scale(EXIT), 1.0f);
        EXPECT_EQ(Scale(TURN), 0.0f);
        EXPECT_EQ(Text("Canvas/WheelPanel/Coins/Amount"), std::to_string(coins + c.prize));
        // The instruction makes way for the prize.
        EXPECT_EQ(Text("Canvas/WheelPanel/Text"), "You won " + std::to_string(c.prize) + " coins!");
        game.Advance(5.0f);
        EXPECT_EQ(Save().coins, coins + c.prize);

        game.Click(EXIT);
        game.Advance(0.5f);
        EXPECT_EQ(Scale(PANEL), 0.0f);
        EXPECT_EQ(game.scene().currentScreen(), 1);
    }
}

TEST_F(FortuneWheelTest, ALaterSpinStartsFromWhereTheLastOneCameToRest) {
    BootToTheOpenWheel();
    const int coins = Save().coins;
    DrawNext(0);
    game.Click(TURN);
    game.Advance(4.5f);
    ASSERT_FLOAT_EQ(WheelAngle(), -1830.0f);

    DrawNext(11);
    Wheel().TurnWheel();  // by hand: the turn button shrank away with the first spin
    game.Frames(1);
    EXPECT_NEAR(WheelAngle(), -30.0f, 0.1f);
    game.Advance(4.1f);
    EXPECT_FLOAT_EQ(WheelAngle(), -2160.0f);
    EXPECT_EQ(Save().coins, coins + 100 + 500);
}

TEST_F(FortuneWheelTest, ASecondTapWhileTheButtonShrinksRestartsTheSpinAndPaysOnce) {
    BootToTheOpenWheel();
    const int coins = Save().coins;
    DrawNext(2);
    game.Click(TURN);
    game.Advance(0.1f);
    ASSERT_GT(Scale(TURN), 0.0f);
    DrawNext(8);
    game.Click(TURN);
    // Four seconds after the first tap, when the first spin would have paid, but only 3.9 s after
    // the second. An unchanged balance shows that the first spin was dropped.
    game.Advance(3.9f);
    EXPECT_EQ(Save().coins, coins);
    game.Advance(0.5f);
    // Draw 8 from the second tap decides: -(1800 + 30 x 9) = -2070.
    EXPECT_FLOAT_EQ(WheelAngle(), -2070.0f);
    EXPECT_EQ(Save().coins, coins + 300);
    game.Advance(5.0f);
    EXPECT_EQ(Save().coins, coins + 300);
    EXPECT_EQ(Plays("sounds/wheel_stop.wav"), 1);
}

}  // namespace

namespace {

// A game closed with the wheel open, before its spin, offers it again at the next start: the
// day is spent when the prize is paid.
TEST_F(FortuneWheelTest, TheDayIsSpentWhenThePrizeIsPaidNotWhenTheWheelOpens) {
    BootToTheOpenWheel();
    EXPECT_LE(Prefs::GetString(FortuneWheelManager::PLAY_DATE_KEY), "2026-12-23T20:00:00");
    game.Click(TURN);
    game.Advance(2.0f);
    EXPECT_LE(Prefs::GetString(FortuneWheelManager::PLAY_DATE_KEY), "2026-12-23T20:00:00")
        << "not yet: the spin has not paid";
    game.Advance(2.5f);
    EXPECT_EQ(Prefs::GetString(FortuneWheelManager::PLAY_DATE_KEY), "2026-12-24T20:00:00");
}

// Popped over the shop, the wheel would pay into a balance the shop below never showed.
TEST_F(FortuneWheelTest, ItWaitsUntilNoPanelIsOpenAndEveryBalanceShowsItsPrize) {
    Boot();
    game.Advance(0.4f);
    game.Click("Canvas/ShopButton");
    game.Advance(3.0f);
    EXPECT_EQ(Scale(PANEL), 0.0f) << "not over the shop";
    game.PressBack();
    game.Advance(1.0f);
    ASSERT_EQ(Scale(PANEL), 1.0f);

    game.Click(TURN);
    game.Advance(5.0f);
    const std::string balance = std::to_string(Save().coins);
    EXPECT_EQ(game.TextOf("Canvas/WheelPanel/Coins/Amount"), balance);
    EXPECT_EQ(game.TextOf("Canvas/ShopButton/Coins/Amount"), balance);
    game.Click(EXIT);
    game.Advance(1.0f);
    game.Click("Canvas/ShopButton");
    game.Advance(1.0f);
    EXPECT_EQ(game.TextOf("Canvas/ShopPan/Header/Coins/Amount"), balance);
}

}  // namespace
