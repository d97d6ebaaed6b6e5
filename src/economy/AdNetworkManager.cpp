/*
 * Creates and loads the three kinds of ad and turns the rewarded video's events into one
 * ShowResult for the registered receiver. Start must run before a rewarded video can be loaded,
 * since it fetches the shared video object and subscribes to its events. From then on a video that
 * closes or fails to load is requested again from the handlers, while banners and interstitials
 * load only when asked for.
 */
#include "economy/AdNetworkManager.h"

#include "core/Settings.h"
#include "economy/HouseAds.h"
#include "engine/platform/Log.h"

namespace economy {

void AdNetworkManager::Start() {
    engine::AdNetwork& network = engine::AdNetwork::Current();
    network.Initialize(core::Settings::Current().adAppId);
    ApplyHouseAdsSwitch();
    rewardBasedVideo = network.RewardedVideo();
    // The handlers capture `this`, so their subscriptions are held as members beside the object
    // they call.
    rewardedToken = rewardBasedVideo->onRewarded.SubscribeOwned(
        [this](const engine::AdReward& reward) { HandleRewardBasedVideoRewarded(reward); });
    closedToken = rewardBasedVideo->onClosed.SubscribeOwned([this] { HanndleRewardedAdClosed(); });
    failedToken = rewardBasedVideo->onFailedToLoad.SubscribeOwned(
        [this](const std::string& error) { HandleRewardedAdFailed(error); });
}

engine::AdRequest AdNetworkManager::CreateAdRequest() const {
    return engine::AdRequest{};
}

void AdNetworkManager::RequestBanner() {
    if (bannerView) return;
    bannerView = engine::AdNetwork::Current().CreateBanner(core::Settings::Current().bannerAdUnitId,
                                                           engine::AdPosition::Top);
    bannerView->Load(CreateAdRequest());
}

// A call before RequestBanner has no effect and is not remembered.
void AdNetworkManager::ShowBanner(bool show) {
    if (!bannerView) return;
    if (show) {
        bannerView->Show();
    } else {
        bannerView->Hide();
    }
}

// Without a banner the position is dropped too: one created later starts at the top.
void AdNetworkManager::ChangBannerPos(engine::AdPosition position) {
    if (bannerView) bannerView->SetPosition(position);
}

void AdNetworkManager::RequestInterstaitial() {
    // The old interstitial is destroyed whether or not it was shown, so at most one is held.
    if (interstitial) {
        interstitial->Destroy();
        interstitial.reset();
    }
    interstitial = engine::AdNetwork::Current().CreateInterstitial(
        core::Settings::Current().interstitialAdUnitId);
    interstitial->Load(CreateAdRequest());
}

void AdNetworkManager::ShowInterstaitial() {
    if (interstitial && interstitial->IsLoaded()) interstitial->Show();
}

void AdNetworkManager::RequestRewardVideo(ResultCallback callback) {
    // Stored even when the load below is refused, so a later Failed answer still reaches this
    // receiver.
    callbackResult = std::move(callback);
    RequestRewardBaseVideo();
}

void AdNetworkManager::RequestRewardBaseVideo() {
    if (!rewardBasedVideo) {
        engine::Log::Warning("A rewarded video was asked for before the ad network started");
        return;
    }
    rewardBasedVideo->Load(CreateAdRequest(), core::Settings::Current().rewardedVideoAdUnitId);
}

// Finished is not answered here but comes later, from the rewarded event; only Failed can reach
// the receiver from this method itself.
void AdNetworkManager::ShowRewardBasedVideo() {
    // A video that is loaded but cannot be shown (another ad is on screen) fails too, so the
    // caller is never left waiting for a result that will not come.
    if (rewardBasedVideo && rewardBasedVideo->IsLoaded() && rewardBasedVideo->Show()) return;
    Answer(ShowResult::Failed);
}

void AdNetworkManager::HandleRewardBasedVideoRewarded(const engine::AdReward& /*reward*/) {
    Answer(ShowResult::Finished);
}

void AdNetworkManager::HanndleRewardedAdClosed() {
    RequestRewardBaseVideo();
}

void AdNetworkManager::HandleRewardedAdFailed(const std::string& error) {
    engine::Log::Info("The rewarded video did not load (", error, "); loading again");
    RequestRewardBaseVideo();
}

// The receiver stays registered after an answer, so further results go to it until another
// replaces it; with none registered the result is dropped.
void AdNetworkManager::Answer(ShowResult result) const {
    // A copy, because the receiver may register another one while it runs.
    const ResultCallback receiver = callbackResult;
    if (receiver) receiver(result);
}

}  // namespace economy
