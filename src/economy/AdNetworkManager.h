#pragma once
// A thin wrapper over the engine's ad network client: the banner, the current interstitial and
// the rewarded video, with identifiers from the settings. Lives on the persistent object beside
// the AdsManager and survives every screen change. The rewarded video's result goes to the one
// receiver registered last (`callbackResult`).

#include <functional>
#include <memory>
#include <string>

#include "economy/ShowResult.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/services/AdNetwork.h"

namespace economy {

class AdNetworkManager : public engine::Component {
public:
    using ResultCallback = std::function<void(ShowResult)>;

    std::unique_ptr<engine::BannerAd> bannerView;
    std::unique_ptr<engine::InterstitialAd> interstitial;
    std::shared_ptr<engine::RewardedVideoAd> rewardBasedVideo;
    ResultCallback callbackResult;

    // An empty request: no keywords, no targeting.
    engine::AdRequest CreateAdRequest() const;

    // Creates and loads the top banner once; later calls do nothing.
    void RequestBanner();
    void ShowBanner(bool show);
    void ChangBannerPos(engine::AdPosition position);

    // Replaces the interstitial with a newly loading one, so the one requested when an activity
    // starts is the one shown when it ends.
    void RequestInterstaitial();
    // Shows the interstitial if it has finished loading; otherwise nothing.
    void ShowInterstaitial();

    // Registers the receiver of rewarded-video results and loads a video.
    void RequestRewardVideo(ResultCallback callback);
    void RequestRewardBaseVideo();
    // Shows the loaded video, or answers Failed at once when none can be shown.
    void ShowRewardBasedVideo();

    void HandleRewardBasedVideoRewarded(const engine::AdReward& reward);
    void HanndleRewardedAdClosed();
    void HandleRewardedAdFailed(const std::string& error);

protected:
    void Start() override;

private:
    void Answer(ShowResult result) const;

    // The video object belongs to the network and may outlive this wrapper.
    engine::Subscription rewardedToken;
    engine::Subscription closedToken;
    engine::Subscription failedToken;
};

}  // namespace economy
