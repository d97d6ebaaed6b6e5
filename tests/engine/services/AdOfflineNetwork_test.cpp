/*
 * Runs OfflineAdNetwork inside a game harness and checks its ads as a player meets them: objects
 * under ServiceOverlay, drawn over the game's screens. The fixture registers two screens that are
 * one big button each, so a test can tell whether touches get through or are covered. Time moves
 * only through the harness, and a load needs its configured seconds to pass before Show succeeds.
 * Interstitials and rewarded videos share the full screen one at a time, while a banner takes only
 * a strip. Later tests cover the back key, the waiting time between interstitials and the player's
 * switch.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/ClickTarget.h"
#include "engine/input/Input.h"
#include "engine/services/OfflineAdNetwork.h"
#include "engine/services/ServiceTexts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/GameHarness.h"

using testing_support::GameHarness;

namespace {

constexpr const char* CARD = "ServiceOverlay/Interstitial/Card";
constexpr const char* VIDEO = "ServiceOverlay/RewardedVideo";

// A screen with one button filling it, to see whether the overlay lets touches through.
void BuildScreen(engine::Scene& scene, const std::string& name, int& clicks) {
    auto& canvas = scene.CreateObject(name);
    canvas.rectTransform().Stretch();
    auto& button = canvas.CreateChild("Button");
    button.rectTransform().Stretch();
    button.AddComponent<engine::Image>();
    button.AddComponent<engine::Button>().AddListener([&clicks] { ++clicks; });
}

// Member order matters here: game is built first because it points the data folder at the packaged
// texts that LoadPackaged reads. The subscriptions in tokens come last, so they are destroyed
// before the events list their callbacks write to.
class OfflineAdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.scene().RegisterScreen(0,
                                    [this](engine::Scene& s) { BuildScreen(s, "Game", clicks); });
        game.scene().RegisterScreen(1,
                                    [this](engine::Scene& s) { BuildScreen(s, "Other", clicks); });
        game.LoadScreen(0);
    }

    // A missing text yields a marker naming the path, so a failed comparison shows which object
    // was absent instead of dereferencing null.
    std::string TextAt(const std::string& path) {
        auto* text = game.Find<engine::Text>(path);
        return text ? text->text : "<no text at " + path + ">";
    }
    // Asks the click search for its verdict without clicking. Only an error that begins with
    // "covered" counts, so a path that fails for another reason gives false.
    bool Covered(const std::string& path) {
        return engine::FindClickTarget(game.runtime(), path).error.starts_with("covered");
    }
    // Records the video's events as words.
    void Listen(engine::RewardedVideoAd& video) {
        tokens.push_back(video.onRewarded.SubscribeOwned(
            [this](const engine::AdReward&) { events.push_back("rewarded"); }));
        tokens.push_back(video.onClosed.SubscribeOwned([this] { events.push_back("closed"); }));
        tokens.push_back(video.onFailedToLoad.SubscribeOwned(
            [this](const std::string& e) { events.push_back("failed " + e); }));
    }

    GameHarness game{{.registerGameScreens = false}};
    engine::ServiceTexts texts = engine::ServiceTexts::LoadPackaged();
    // A gap of zero lifts the wait between interstitials, which leaves the one second load time as
    // the only delay in tests that use this network.
    engine::OfflineAdNetwork ads{engine::AdsConfig{
        .enabled = true, .language = "en", .loadSeconds = 1.0f, .interstitialGap = 0.0f}};
    int clicks = 0;
    std::vector<std::string> events;
    std::vector<engine::Subscription> tokens;
};

TEST_F(OfflineAdsTest, AnInterstitialLoadsAfterTheDelayCoversTheGameAndClosesWithItsButton) {
    auto interstitial = ads.CreateInterstitial("unit");
    interstitial->Load({});
    // 0.9 seconds is short of the 1.0 second load time; the 0.2 added below makes 1.1 and
    // completes it.
    game.Advance(0.9f);
    EXPECT_FALSE(interstitial->IsLoaded());
    EXPECT_FALSE(interstitial->Show());
    game.Advance(0.2f);
    ASSERT_TRUE(interstitial->IsLoaded());

    ASSERT_TRUE(interstitial->Show());
    game.Frames(1);
    EXPECT_EQ(TextAt(std::string(CARD) + "/Title"),
              engine::ServiceTexts::Pick(texts.houseAds()[0].title, "en"));
    EXPECT_TRUE(Covered("Game/Button"));
    EXPECT_FALSE(interstitial->IsLoaded()) << "a shown interstitial is used up";

    game.Click(std::string(CARD) + "/CloseButton");
    EXPECT_EQ(game.FindObject("ServiceOverlay/Interstitial"), nullptr);
    // The tap that closed the card must not also land on the button beneath it.
    EXPECT_EQ(clicks, 0);
    game.Click("Game/Button");
    EXPECT_EQ(clicks, 1);
}

TEST_F(OfflineAdsTest, CardsSpeakTheChosenLanguageAndTheHouseAdsTakeTurns) {
    ASSERT_GE(texts.houseAds().size(), 2u);
    for (const std::string language : {"en", "fr"}) {
        // A new network for each language starts again at the first house ad, so turn 0 expects
        // entry 0 both times. With a load time of zero the ad is ready as soon as Load returns,
        // and Show can follow without a frame in between.
        engine::OfflineAdNetwork network{
            engine::AdsConfig{.language = language, .loadSeconds = 0.0f, .interstitialGap = 0.0f}};
        for (std::size_t turn = 0; turn < 2; ++turn) {
            auto interstitial = network.CreateInterstitial("unit");
            interstitial->Load({});
            ASSERT_TRUE(interstitial->Show()) << language;
            EXPECT_EQ(TextAt(std::string(CARD) + "/Title"),
                      engine::ServiceTexts::Pick(texts.houseAds()[turn].title, language));
            EXPECT_EQ(TextAt(std::string(CARD) + "/CloseButton/Label"),
                      texts.Get("close", language));
            // The card has to go before the next turn, since a second full-screen ad is refused
            // while one is open.
            game.Click(std::string(CARD) + "/CloseButton");
        }
    }
    // Guards the loop above: if both languages had the same word, the label check could not tell
    // them apart.
    EXPECT_NE(texts.Get("close", "en"), texts.Get("close", "fr"));
}

TEST_F(OfflineAdsTest, TheCardStaysOverAScreenOpenedAfterIt) {
    auto interstitial = ads.CreateInterstitial("unit");
    interstitial->Load({});
    game.Advance(1.0f);
    ASSERT_TRUE(interstitial->Show());
    // The overlay must outlive the change of screen and still lie above the new one.
    game.scene().LoadScreen(1);
    game.Frames(2);
    ASSERT_NE(game.FindObject("Other/Button"), nullptr);
    EXPECT_TRUE(Covered("Other/Button"));
    game.Click(std::string(CARD) + "/CloseButton");
    EXPECT_FALSE(Covered("Other/Button"));
}

TEST_F(OfflineAdsTest, ARewardedVideoCountsDownFiveSecondsThenReportsTheRewardAndItsClosing) {
    auto video = ads.RewardedVideo();
    Listen(*video);
    // What the game does: load the next video as soon as one closes.
    tokens.push_back(video->onClosed.SubscribeOwned([v = video.get()] { v->Load({}, "unit"); }));
    video->Load({}, "unit");
    game.Advance(1.0f);
    ASSERT_TRUE(video->Show());
    game.Frames(1);
    EXPECT_EQ(TextAt(std::string(VIDEO) + "/Ring/Seconds"), "5");
    game.Advance(2.0f);
    EXPECT_EQ(TextAt(std::string(VIDEO) + "/Ring/Seconds"), "3");
    // 2.0 + 2.8 = 4.8 seconds plus the single frame above is still under five, so neither event
    // may have fired. The 0.2 added below crosses the end.
    game.Advance(2.8f);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Covered("Game/Button"));

    game.Advance(0.2f);
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded", "closed"}));
    EXPECT_EQ(game.FindObject(VIDEO), nullptr);
    // The handler subscribed above called Load from inside onClosed, so one more second is enough
    // for the next video. This shows that a load started during the closing event is kept.
    game.Advance(1.0f);
    EXPECT_TRUE(video->IsLoaded());
}

TEST_F(OfflineAdsTest, ClosingTheVideoEarlyReportsTheClosingAndNoReward) {
    auto video = ads.RewardedVideo();
    Listen(*video);
    video->Load({}, "unit");
    game.Advance(1.0f);
    ASSERT_TRUE(video->Show());
    game.Advance(2.0f);
    game.Click(std::string(VIDEO) + "/CloseButton");
    // 2.0 + 5.0 = 7 seconds would pass the end of the countdown, so a timer left running after the
    // close would show up as a reward.
    game.Advance(5.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
    EXPECT_EQ(game.FindObject(VIDEO), nullptr);
}

TEST_F(OfflineAdsTest, OneFullScreenAdAtATime) {
    auto interstitial = ads.CreateInterstitial("unit");
    auto video = ads.RewardedVideo();
    interstitial->Load({});
    video->Load({}, "unit");
    game.Advance(1.0f);
    ASSERT_TRUE(interstitial->Show());
    EXPECT_FALSE(video->Show());
    game.Click(std::string(CARD) + "/CloseButton");
    // No second Load is needed: the refusal above left the video's load unspent.
    EXPECT_TRUE(video->Show());
}

TEST_F(OfflineAdsTest, ADestroyedInterstitialNeverShowsButACardOnScreenStaysUntilClosed) {
    auto early = ads.CreateInterstitial("unit");
    early->Load({});
    early->Destroy();
    // A load asked for after Destroy must not bring the ad back. The two seconds below are twice
    // the load time, so a revived load would have finished.
    early->Load({});
    game.Advance(2.0f);
    EXPECT_FALSE(early->Show());

    auto shown = ads.CreateInterstitial("unit");
    shown->Load({});
    game.Advance(1.0f);
    ASSERT_TRUE(shown->Show());
    shown->Destroy();
    // Even the handle is dropped, which shows that the card on screen does not depend on the
    // interstitial that opened it.
    shown.reset();
    game.Frames(2);
    EXPECT_NE(game.FindObject(CARD), nullptr);
}

TEST_F(OfflineAdsTest, WithAdsOffNothingLoadsAndEveryShowFails) {
    // Loads on this network neither complete nor report failure, so a game that reloads on failure
    // is not sent round in a loop.
    engine::OfflineAdNetwork off{engine::AdsConfig{.enabled = false}};
    auto interstitial = off.CreateInterstitial("unit");
    auto video = off.RewardedVideo();
    auto banner = off.CreateBanner("unit", engine::AdPosition::Top);
    Listen(*video);
    interstitial->Load({});
    video->Load({}, "unit");
    banner->Load({});
    banner->Show();
    game.Advance(5.0f);

    EXPECT_FALSE(interstitial->IsLoaded());
    EXPECT_FALSE(video->IsLoaded());
    EXPECT_FALSE(interstitial->Show());
    EXPECT_FALSE(video->Show());
    game.Frames(1);
    EXPECT_TRUE(events.empty()) << "a failed load would only be retried at once, forever";
    const engine::GameObject* overlay = game.FindObject("ServiceOverlay");
    // The overlay may or may not have been created; what counts is that it holds nothing.
    EXPECT_TRUE(!overlay || overlay->childCount() == 0);
    EXPECT_FALSE(Covered("Game/Button"));
}

TEST_F(OfflineAdsTest, ABannerAppearsOnceLoadedFollowsItsPositionAndGoesWithItsObject) {
    auto banner = ads.CreateBanner("unit", engine::AdPosition::Top);
    // Show comes before Load on purpose: the wish to be visible is remembered and takes effect
    // when the load completes.
    banner->Show();
    banner->Load({});
    game.Frames(2);
    const engine::GameObject* content = game.FindObject("ServiceOverlay/Banner/Content");
    ASSERT_NE(content, nullptr);
    // The content object already exists but stays inactive until the load time has passed.
    EXPECT_FALSE(content->activeInHierarchy());

    game.Advance(1.0f);
    EXPECT_TRUE(content->activeInHierarchy());
    const float height = game.scene().canvasSize.y;
    // Canvas y grows upwards, so the centre of a top banner lies 55 units below the full height,
    // and that of a bottom banner at 55.
    EXPECT_NEAR(content->rectTransform().CanvasCenter().y, height - 55.0f, 1.0f);
    EXPECT_FALSE(Covered("Game/Button")) << "only the strip takes touches";

    banner->SetPosition(engine::AdPosition::Bottom);
    game.Frames(1);
    EXPECT_NEAR(content->rectTransform().CanvasCenter().y, 55.0f, 1.0f);
    banner->Hide();
    game.Frames(1);
    EXPECT_FALSE(content->activeInHierarchy());

    // Unlike an interstitial's card, a banner leaves the screen with its handle. The content
    // pointer must not be used after this.
    banner.reset();
    game.Frames(1);
    EXPECT_EQ(game.FindObject("ServiceOverlay/Banner"), nullptr);
}

}  // namespace

// Reads the back key like the game's back-key stack does.
class BackKeyWatcher : public engine::Component {
public:
    int seen = 0;

protected:
    // Counts the frames in which the key is visible to the game. An ad that takes the key has to
    // hide it from this component too.
    void Update() override {
        if (engine::Input::GetBackKeyDown()) ++seen;
    }
};

TEST_F(OfflineAdsTest, TheBackKeyClosesTheAdOnTopInsteadOfReachingTheGame) {
    auto& watcher = game.FindObject("Game")->AddComponent<BackKeyWatcher>();
    auto interstitial = ads.CreateInterstitial("unit");
    interstitial->Load({});
    game.Advance(1.1f);
    ASSERT_TRUE(interstitial->Show());
    game.Frames(1);
    game.PressBack();
    // The extra frame gives a key press that was merely delayed the chance to reach the watcher,
    // which would make the count 1.
    game.Frames(1);
    EXPECT_EQ(game.FindObject(CARD), nullptr) << "back closes the card";
    EXPECT_EQ(watcher.seen, 0) << "the game under the card never saw the key";

    auto video = ads.RewardedVideo();
    Listen(*video);
    video->Load({}, "unit");
    game.Advance(1.1f);
    ASSERT_TRUE(video->Show());
    game.Frames(1);
    game.PressBack();
    game.Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"closed"})
        << "back closes the video early, no reward";
    EXPECT_EQ(watcher.seen, 0);

    game.PressBack();
    // The count is read with no Frames call in between, so PressBack itself must run the frame in
    // which the watcher sees the key.
    EXPECT_EQ(watcher.seen, 1) << "with nothing on top the game has the key again";
}

TEST_F(OfflineAdsTest, InterstitialsWaitThreeMinutesIntoTheRunAndAfterEachOtherVideosNever) {
    // The gap is left at its default, which the steps below show to be 180 seconds. The zero load
    // time keeps loading out of the measurement.
    engine::OfflineAdNetwork capped{engine::AdsConfig{.loadSeconds = 0.0f}};
    auto interstitial = capped.CreateInterstitial("unit");
    auto video = capped.RewardedVideo();
    interstitial->Load({});
    video->Load({}, "unit");
    game.Frames(1);
    EXPECT_FALSE(interstitial->Show()) << "the first three minutes of a run";
    // The video was loaded at the same moment and is ready, so the wait applies to interstitials
    // alone.
    EXPECT_TRUE(video->IsLoaded());

    game.Advance(179.0f);
    // IsLoaded stays false during the wait although the load itself takes no time, so a caller
    // that checks it first will not try to show too early.
    EXPECT_FALSE(interstitial->IsLoaded());
    game.Advance(1.0f);
    // The one Load from the start is still good after 180 seconds; the wait delays the ad without
    // using it up.
    ASSERT_TRUE(interstitial->Show());
    game.Click(std::string(CARD) + "/CloseButton");

    auto next = capped.CreateInterstitial("unit");
    next->Load({});
    // The wait starts afresh with the last interstitial: 170 seconds is too soon, and the 10 added
    // below reach 180.
    game.Advance(170.0f);
    EXPECT_FALSE(next->Show()) << "within three minutes of the last one";
    game.Advance(10.0f);
    EXPECT_TRUE(next->Show());
}

TEST_F(OfflineAdsTest, ThePlayersSwitchStopsInterstitialsButNotVideos) {
    auto interstitial = ads.CreateInterstitial("unit");
    auto video = ads.RewardedVideo();
    interstitial->Load({});
    video->Load({}, "unit");
    game.Advance(1.0f);
    ads.SetInterstitialsOn(false);
    EXPECT_FALSE(interstitial->Show());
    EXPECT_TRUE(video->IsLoaded());
    ads.SetInterstitialsOn(true);
    // Switching interstitials off only blocked them. The earlier load survives and can be shown
    // once they are on again.
    EXPECT_TRUE(interstitial->Show());
}
