/*
 * Plays the occasions on which a level screen may ask for a rating and checks when the prompt
 * appears. Each test shares the persistent counter and flags with the prompt through the
 * preferences. Occasion sets the connection, reports one occasion and waits out the delay; a
 * recorder collects the addresses that would be opened in the browser.
 */
#include "economy/Rater.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Prefs.h"
#include "engine/services/Browser.h"
#include "support/LevelScreenFixture.h"

namespace {

// The rate prompt of the level screen, asked directly at each occasion with the internet up.
class RaterTest : public level_testing::LevelScreenTest {
protected:
    void SetUp() override {
        Start(1, 0, 0);
        rater = Level().rater;
        ASSERT_NE(rater, nullptr);
        engine::Browser::SetRecorder([this](const std::string& url) { opened.push_back(url); });
    }
    // The recorder captures this fixture, so it must be removed before the fixture is gone.
    void TearDown() override { engine::Browser::SetRecorder({}); }

    // One occasion; true when the prompt has come up a second later.
    bool Occasion(bool online = true) {
        game.SetConnected(online);
        rater->OpenRater();
        game.Advance(economy::Rater::SHOW_DELAY + 0.4f);
        return Shown("Canvas/RaterPan");
    }
    static int Counter() { return engine::Prefs::GetInt(economy::Rater::COUNTER_KEY); }

    economy::Rater* rater = nullptr;
    std::vector<std::string> opened;
};

TEST_F(RaterTest, TheCountdownStartsAtTheInitialCountAndThePromptComesWhenItReachesOne) {
    rater->initialLaunchCount = 3;
    EXPECT_FALSE(Occasion());
    EXPECT_EQ(Counter(), 2);
    EXPECT_FALSE(Occasion());
    EXPECT_EQ(Counter(), 1);
    // The count goes 3, 2, 1, and an occasion that finds it at 1 shows the prompt and leaves it
    // there.
    EXPECT_TRUE(Occasion());
    EXPECT_EQ(Counter(), 1);
}

TEST_F(RaterTest, WithoutTheInternetNothingIsShownOrCounted) {
    rater->initialLaunchCount = 3;
    EXPECT_FALSE(Occasion(false));
    // Being offline ends the occasion before any preference is written, so the countdown hasn't
    // even begun.
    EXPECT_EQ(engine::Prefs::GetInt(economy::Rater::FIRST_TIME_KEY), 0);
    EXPECT_FALSE(engine::Prefs::HasKey(economy::Rater::COUNTER_KEY));
}

TEST_F(RaterTest, RemindMeLaterComesBackAtTheTwentiethOccasion) {
    ASSERT_TRUE(Occasion());  // due at once with the default count of 0
    Tap(*game.FindObject("Canvas/RaterPan/Card/RemindBtn"));
    game.Advance(0.4f);
    EXPECT_FALSE(Shown("Canvas/RaterPan"));
    EXPECT_EQ(Counter(), 20);
    // Nineteen occasions take the count from 20 to 1; the twentieth finds it at 1.
    for (int i = 0; i < 19; ++i) ASSERT_FALSE(Occasion()) << i;
    EXPECT_EQ(Counter(), 1);
    EXPECT_TRUE(Occasion());
}

TEST_F(RaterTest, RatingOpensTheStorePageAndThePromptNeverComesAgain) {
    ASSERT_TRUE(Occasion());
    Tap(*game.FindObject("Canvas/RaterPan/Card/RateBtn"));
    game.Advance(0.4f);
    EXPECT_EQ(opened, std::vector<std::string>{economy::Rater::GetRateURL()});
    EXPECT_EQ(opened.front().rfind("https://", 0), 0u);
    EXPECT_EQ(engine::Prefs::GetInt(economy::Rater::RATED_KEY), 1);
    // A count of 5 would normally drop to 4. Staying at 5 shows that the rated flag stops the
    // counting too.
    engine::Prefs::SetInt(economy::Rater::COUNTER_KEY, 5);
    EXPECT_FALSE(Occasion());
    EXPECT_EQ(Counter(), 5);
}

TEST_F(RaterTest, TheBackKeyClosesADuePromptWhichStaysDue) {
    ASSERT_TRUE(Occasion());
    game.PressBack();
    game.Advance(0.4f);
    EXPECT_FALSE(Shown("Canvas/RaterPan"));
    // Closing with the back key doesn't restart the countdown, unlike the remind button, so the
    // very next occasion asks again.
    EXPECT_TRUE(Occasion());
}

}  // namespace
