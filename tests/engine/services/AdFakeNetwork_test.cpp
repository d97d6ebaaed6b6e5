/*
 * Exercises an ad network whose outcomes the test decides. Ads come from the network object and
 * are loaded and shown through their own handles, while calls on them are written to one list in
 * the order they happen. A load finishes inside Load unless SetLoadsCompleteAtOnce(false) holds it
 * back for CompleteLoads or FailRewardedLoad. A shown video stays open until the test finishes or
 * closes it, and VideoEvents turns its events into words to compare.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/services/FakeAdNetwork.h"

using Calls = std::vector<std::string>;

namespace {

TEST(FakeAdNetwork, WritesDownEveryCallInOrder) {
    engine::FakeAdNetwork ads;
    ads.Initialize("app-1");
    auto first = ads.CreateInterstitial("unit-2");
    first->Load({});
    EXPECT_TRUE(first->Show());
    // The first Show used up the load, so this one is refused, yet the refusal still gets its own
    // entry in the list.
    EXPECT_FALSE(first->Show());
    first->Destroy();
    auto second = ads.CreateInterstitial("unit-2");
    auto video = ads.RewardedVideo();
    video->Load({}, "unit-3");
    EXPECT_TRUE(video->Show());
    auto banner = ads.CreateBanner("unit-4", engine::AdPosition::Top);
    banner->Load({});
    banner->Show();
    banner->SetPosition(engine::AdPosition::Bottom);
    banner->Hide();

    EXPECT_EQ(ads.calls(),
              (Calls{"Initialize app-1", "Interstitial.Create unit-2", "Interstitial.Load",
                     "Interstitial.Show", "Interstitial.Show: not loaded", "Interstitial.Destroy",
                     "Interstitial.Create unit-2", "RewardedVideo.Load unit-3",
                     "RewardedVideo.Show", "Banner.Create unit-4 Top", "Banner.Load", "Banner.Show",
                     "Banner.SetPosition Bottom", "Banner.Hide"}));
}

TEST(FakeAdNetwork, HeldLoadsCompleteWhenTheTestSaysSoExceptForDestroyedAds) {
    engine::FakeAdNetwork ads;
    ads.SetLoadsCompleteAtOnce(false);
    auto kept = ads.CreateInterstitial("unit");
    auto destroyed = ads.CreateInterstitial("unit");
    auto video = ads.RewardedVideo();
    kept->Load({});
    destroyed->Load({});
    // Destroyed while its load is still held, so CompleteLoads has to pass it over.
    destroyed->Destroy();
    video->Load({}, "unit");
    EXPECT_FALSE(kept->IsLoaded());
    EXPECT_FALSE(video->IsLoaded());

    ads.CompleteLoads();
    EXPECT_TRUE(kept->IsLoaded());
    EXPECT_FALSE(destroyed->IsLoaded());
    EXPECT_TRUE(video->IsLoaded());
}

// Records a video's events as words.
struct VideoEvents {
    // The callbacks capture this, so the object must stay where it was built. The subscriptions
    // are declared after seen and are therefore destroyed before the list they append to.
    explicit VideoEvents(engine::RewardedVideoAd& video)
        : rewarded(video.onRewarded.SubscribeOwned(
              [this](const engine::AdReward&) { seen.push_back("rewarded"); })),
          closed(video.onClosed.SubscribeOwned([this] { seen.push_back("closed"); })),
          failed(video.onFailedToLoad.SubscribeOwned(
              [this](const std::string& e) { seen.push_back("failed " + e); })) {}
    Calls seen;
    engine::Subscription rewarded, closed, failed;
};

TEST(FakeAdNetwork, TheTestDecidesHowAShownVideoEnds) {
    struct Case {
        const char* name;
        std::function<void(engine::FakeAdNetwork&)> end;
        Calls events;
    };
    const Case cases[] = {
        {"watched",
         [](engine::FakeAdNetwork& a) { a.FinishRewardedVideo(); },
         {"rewarded", "closed"}},
        {"left early", [](engine::FakeAdNetwork& a) { a.CloseRewardedVideo(); }, {"closed"}},
    };
    for (const Case& c : cases) {
        engine::FakeAdNetwork ads;
        auto video = ads.RewardedVideo();
        VideoEvents events(*video);
        video->Load({}, "unit");
        ASSERT_TRUE(video->Show()) << c.name;
        EXPECT_TRUE(ads.rewardedVideoShowing());
        c.end(ads);
        EXPECT_FALSE(ads.rewardedVideoShowing()) << c.name;
        EXPECT_EQ(events.seen, c.events) << c.name;
        // Showing uses up the load whichever way the video ended.
        EXPECT_FALSE(video->IsLoaded()) << c.name;
    }
}

TEST(FakeAdNetwork, AFailedLoadIsReportedAndLeavesNothingToShow) {
    engine::FakeAdNetwork ads;
    ads.SetLoadsCompleteAtOnce(false);
    auto video = ads.RewardedVideo();
    VideoEvents events(*video);
    video->Load({}, "unit");
    ads.FailRewardedLoad("no fill");
    // The failure already settled the held load, so completing loads now must add no second event
    // and leave nothing to show.
    ads.CompleteLoads();
    EXPECT_EQ(events.seen, Calls{"failed no fill"});
    EXPECT_FALSE(video->Show());
}

}  // namespace
