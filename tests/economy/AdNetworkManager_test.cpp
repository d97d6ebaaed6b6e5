/*
 * Drives the ad manager over a scriptable network that records every call as text, so each test
 * can compare exact sequences. The tests register a receiver or request an ad, then make the
 * network finish, close or fail it, and look at both the results received and the calls made.
 * Calls are cleared whenever they are read, so a test first discards those of its setup and then
 * checks what its own step caused.
 */
#include "economy/AdNetworkManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/AdsManager.h"
#include "support/FixtureData.h"
#include "support/GameHarness.h"

namespace {

using economy::AdsManager;
using economy::ShowResult;
using Calls = std::vector<std::string>;

// The persistent object started over the harness's scriptable ad network, with the packaged ad
// identifiers ("house-...").
class AdNetworkManagerTest : public testing::Test {
protected:
    // ads() goes through the instance without checking it, so the screen is loaded before any test
    // body runs.
    AdNetworkManagerTest() { game.LoadScreen(0); }

    economy::AdNetworkManager& ads() { return *AdsManager::Instance()->adNetworkManager; }
    // The calls made since the last look.
    Calls TakeCalls() {
        Calls calls = network->calls();
        network->ClearCalls();
        return calls;
    }
    economy::AdNetworkManager::ResultCallback RecordInto(std::vector<ShowResult>& results) {
        // The vector is captured by reference, so it must outlive every video that may still
        // answer to this receiver.
        return [&results](ShowResult result) { results.push_back(result); };
    }

    // The order of these members matters: the harness reads the data folder's path while it is
    // built, and the network pointer is taken from the finished harness.
    fixtures::DataDir data{fixtures::Catalogue(fixtures::SmallShape())};
    testing_support::GameHarness game{{.dataDir = data.path()}};
    engine::FakeAdNetwork* network = &game.ads();
};

TEST_F(AdNetworkManagerTest, StartsTheNetworkWithTheApplicationIdentifierAndLoadsNoVideoYet) {
    // The comparison covers the whole list, so a video load made at start-up would fail it too.
    EXPECT_EQ(TakeCalls(), Calls{"Initialize tavrin-house-ads"});
    EXPECT_NE(ads().rewardBasedVideo, nullptr);
}

TEST_F(AdNetworkManagerTest, TheRewardGoesToTheLastReceiverAndTheNextVideoLoads) {
    std::vector<ShowResult> shop, continueButton;
    ads().RequestRewardVideo(RecordInto(shop));
    // Replaces the receiver registered just before; the earlier one must hear nothing.
    AdsManager::Instance()->ShowRewardedVideoAd(RecordInto(continueButton));
    TakeCalls();
    network->FinishRewardedVideo();

    EXPECT_EQ(continueButton, std::vector<ShowResult>{ShowResult::Finished});
    EXPECT_TRUE(shop.empty());
    EXPECT_EQ(TakeCalls(), Calls{"RewardedVideo.Load house-rewarded-video"});
}

TEST_F(AdNetworkManagerTest, AVideoClosedEarlyAnswersNothingAndTheNextOneLoads) {
    std::vector<ShowResult> results;
    ads().RequestRewardVideo(RecordInto(results));
    ads().ShowRewardBasedVideo();
    TakeCalls();
    // Closing without finishing earns no reward, yet the slot must be filled again just as after a
    // finished video.
    network->CloseRewardedVideo();
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(TakeCalls(), Calls{"RewardedVideo.Load house-rewarded-video"});
}

TEST_F(AdNetworkManagerTest, WithoutALoadedVideoTheCallerGetsFailedAtOnceAndLoadsAreRetried) {
    // Keeps loads pending, so no video is ready when one is asked for.
    network->SetLoadsCompleteAtOnce(false);
    std::vector<ShowResult> results;
    ads().RequestRewardVideo(RecordInto(results));
    AdsManager::Instance()->ShowRewardedVideoAd(RecordInto(results));
    // Both receivers write to the same vector, so a single entry shows that only one of them was
    // answered.
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});

    TakeCalls();
    // Each failure must start one new load: two failures, two load calls.
    network->FailRewardedLoad("no fill");
    network->FailRewardedLoad("no fill");
    EXPECT_EQ(TakeCalls(), (Calls{"RewardedVideo.Load house-rewarded-video",
                                  "RewardedVideo.Load house-rewarded-video"}));
}

TEST_F(AdNetworkManagerTest, AReceiverMayRegisterAnotherWhileItRuns) {
    std::vector<ShowResult> later;
    // This receiver registers a new one during its own call, so the stored callback changes while
    // it runs. The second video then has to reach the new receiver.
    AdsManager::Instance()->ShowRewardedVideoAd(
        [&](ShowResult) { ads().RequestRewardVideo(RecordInto(later)); });
    ads().ShowRewardBasedVideo();
    network->FinishRewardedVideo();
    EXPECT_EQ(later, std::vector<ShowResult>{ShowResult::Finished});
}

TEST_F(AdNetworkManagerTest, EachInterstitialRequestReplacesTheLastAndOnlyALoadedOneShows) {
    network->SetLoadsCompleteAtOnce(false);
    TakeCalls();
    ads().RequestInterstaitial();
    ads().RequestInterstaitial();
    // The second interstitial has not loaded yet, so this request must leave no trace in the
    // calls.
    ads().ShowInterstaitial();
    EXPECT_EQ(TakeCalls(), (Calls{"Interstitial.Create house-interstitial", "Interstitial.Load",
                                  "Interstitial.Destroy", "Interstitial.Create house-interstitial",
                                  "Interstitial.Load"}));
    network->CompleteLoads();
    ads().ShowInterstaitial();
    EXPECT_EQ(TakeCalls(), Calls{"Interstitial.Show"});
}

TEST_F(AdNetworkManagerTest, TheBannerIsMadeOnceAtTheTopAndNothingHappensWithoutIt) {
    TakeCalls();
    ads().ShowBanner(true);
    ads().ChangBannerPos(engine::AdPosition::Bottom);
    EXPECT_TRUE(TakeCalls().empty());

    ads().RequestBanner();
    // The repeated request adds nothing: one creation and one load are expected for both.
    ads().RequestBanner();
    ads().ShowBanner(false);
    ads().ChangBannerPos(engine::AdPosition::Bottom);
    EXPECT_EQ(TakeCalls(), (Calls{"Banner.Create house-banner Top", "Banner.Load", "Banner.Hide",
                                  "Banner.SetPosition Bottom"}));
}

}  // namespace
