// A full-screen ad pauses the level under it: the results do not count up behind an
// interstitial, the question's clock does not run behind a rewarded video, and both go on when
// the ad closes. The game's own offline ads, without their frequency cap.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/AdsManager.h"
#include "engine/services/OfflineAdNetwork.h"
#include "quiz/EndLevelMenuPan.h"
#include "support/LevelScreenFixture.h"

namespace {

using level_testing::LevelScreenTest;

class LevelAdPauseTest : public LevelScreenTest {
protected:
    void SetUp() override {
        engine::AdNetwork::Install(std::make_unique<engine::OfflineAdNetwork>(
            engine::AdsConfig{.loadSeconds = 0.0f, .interstitialGap = 0.0f}));
    }
    static constexpr const char* CARD = "Canvas/EndLevelPan/Card/";
};

TEST_F(LevelAdPauseTest, TheResultsWaitUnderTheInterstitialAndCountUpOnceItCloses) {
    Start(1, 0, 0);
    Play("RRRRR");
    ASSERT_TRUE(Active("ServiceOverlay/Interstitial"));
    game.Advance(4.0f);
    EXPECT_EQ(TextOf(std::string(CARD) + "Speed/Value"), "0");
    EXPECT_EQ(Data().gameData.coins, 1000) << "the level's coins are not counted yet";
    EXPECT_EQ(Saved(1, 0, 0).obtainedStars, 3) << "the result itself is settled";

    game.Click("ServiceOverlay/Interstitial/Card/CloseButton");
    game.Advance(2.5f);
    const int speed = quiz::EndLevelMenuPan::Instance()->resultData.Speed;
    EXPECT_EQ(TextOf(std::string(CARD) + "Speed/Value"), std::to_string(speed));
    EXPECT_EQ(Data().gameData.coins, 1150);
}

TEST_F(LevelAdPauseTest, TheQuestionsClockStandsStillWhileARewardedVideoPlays) {
    Start(1, 0, 0);
    int results = 0;
    economy::AdsManager::Instance()->ShowRewardedVideoAd(
        [&results](economy::ShowResult) { ++results; });
    ASSERT_TRUE(Active("ServiceOverlay/RewardedVideo"));
    const float before = Level().timeRemaining;
    game.Advance(4.0f);
    EXPECT_FLOAT_EQ(Level().timeRemaining, before);

    game.Advance(1.5f);
    EXPECT_FALSE(Active("ServiceOverlay/RewardedVideo"));
    EXPECT_EQ(results, 1);
    game.Advance(1.0f);
    EXPECT_LT(Level().timeRemaining, before - 0.5f);
}

}  // namespace
